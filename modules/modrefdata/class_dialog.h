#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace kovra::refdata {

struct NamedClass
{
    int key;
    QString name;
};

/// Names a class; a key below 1 stands for a new one. The class as the server has stored it, or nothing.
std::optional<NamedClass> editClass(QWidget* owner, const QString& title, int key, int year,
                                    const QString& name = {});

} // namespace kovra::refdata
