#include "platform/widgets/package.h"

#include "platform/data/error.h"
#include "platform/data/files.h"

#include <QFileInfo>
#include <QLibrary>

namespace kovra {
namespace {

struct RegisteredClass
{
    QString name;
    FormFactory factory;
    const void* owner;
};

QList<RegisteredClass> registry;

} // namespace

void ClassRegistrar::add(const QString& className, FormFactory factory)
{
    registry.append({className, factory, owner_});
}

Package::Package(const QString& file)
{
    const auto path = pathInside(programFolder(), file);
    if (!path)
        throw Error("模块文件必须位于程序目录之内。");
    if (!QFileInfo(*path).isFile())
        throw Error("找不到模块文件。");

    QLibrary library(*path);
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
    const auto entry = reinterpret_cast<void (*)(ClassRegistrar&)>(library.resolve("fendrelRegisterClasses"));
    if (!entry)
        throw Error(library.errorString());
    ClassRegistrar registrar(this);
    entry(registrar);
}

Package::~Package()
{
    registry.removeIf([this](const RegisteredClass& entry) { return entry.owner == this; });
}

FormFactory findClass(const QString& className)
{
    for (const RegisteredClass& entry : std::as_const(registry)) {
        if (entry.name.compare(className, Qt::CaseInsensitive) == 0)
            return entry.factory;
    }
    return nullptr;
}

} // namespace kovra
