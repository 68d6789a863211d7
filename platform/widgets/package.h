#pragma once

#include <QString>

class QWidget;

namespace kovra {

using FormFactory = QWidget* (*)();

/// What a package's entry point registers its form classes with.
class ClassRegistrar
{
public:
    explicit ClassRegistrar(const void* owner)
        : owner_(owner)
    {}

    template <typename Form>
    void add(const QString& className)
    {
        add(className, []() -> QWidget* { return new Form; });
    }
    void add(const QString& className, FormFactory factory);

private:
    const void* owner_;
};

/// A plug-in, whose classes are registered for as long as this lives. Its code stays mapped
/// afterwards, because Qt keeps pointers into it.
class Package
{
public:
    /// `file` must be a relative path that stays inside the program folder. Throws an Error.
    explicit Package(const QString& file);
    ~Package();
    Q_DISABLE_COPY_MOVE(Package)
};

/// Null unless a loaded package has registered the name, in any case.
FormFactory findClass(const QString& className);

} // namespace kovra

/// Starts the body of a package's entry point, in its package.cpp.
#define FENDREL_PACKAGE(registrar)                                                                           \
    extern "C" Q_DECL_EXPORT void fendrelRegisterClasses(kovra::ClassRegistrar& registrar)
