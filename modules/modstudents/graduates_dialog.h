#pragma once

#include "framework/module.h"

namespace kovra::students {

/// The earlier graduates that a search found; the ticked ones are moved into the working year, and
/// each move adds a line to a memo.
class GraduatesDialog : public TbaseDialogForm
{
public:
    /// `conditions` on the records `p` already name the institution.
    GraduatesDialog(QWidget* owner, const Sql& conditions, int year);

private:
    struct Graduate
    {
        QString key;
        QString name;
        QString identity;
    };

    void move();
    /// The memo line of one student's move.
    QString moveOne(const Graduate& graduate, qint64 major);
    void note(const QString& line);

    const int year_;
    MemTable graduates_{"kbmMemTable1"};
    MemTable twins_{"kbmMemTable2"};
    Grid* const grid_;
    QPlainTextEdit* const memo_ = named<QPlainTextEdit>("Memo1");
};

} // namespace kovra::students
