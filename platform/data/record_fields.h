#pragma once

#include "platform/data/row.h"

#include <QHash>

#include <functional>

/// A record's fields as one table: each row of it says how one field is entered, checked, sent and
/// written back into a list's row. Editors, layouts and dialogs read the same table.
namespace kovra {

/// How a field is entered.
enum class Input {
    Line,
    Memo,
    List, ///< A drop-down list of choices: the field holds the key, `shown` the name.
    Tree, ///< A drop-down tree of codes.
    Date, ///< A date picker, which may be left unset.
};

/// How a request carries a field that was left empty.
enum class WhenEmpty {
    AsIs,     ///< The empty text; nothing for a choice or a date.
    Omit,     ///< Not at all.
    MinusOne, ///< "-1".
    Blank,    ///< One blank, " ".
};

/// What an editor holds.
struct Entry
{
    QVariant value;   ///< The text, the date, or the key of the choice; invalid for none.
    QString text;     ///< What the editor shows.
    QString nodeText; ///< A tree's: the selected node's own text, which the shown text may differ from.

    /// Shows nothing but blanks.
    bool isEmpty() const;
};

/// The entries of a record by field name.
using Entries = QHash<QString, Entry>;

/// The message of a failed check, or an empty text.
using Check = std::function<QString(const Entry&)>;

/// One field of a record. The members are in the order in which tables write them, the rarer last.
struct RecordField
{
    enum Flag {
        AsTyped = 1,       ///< Sent and written back as typed, not trimmed.
        NoBlanks = 2,      ///< Sent and written back without any blank or line break.
        ReadOnly = 4,      ///< Shown but not typed into.
        Hidden = 8,        ///< Neither the editor nor its label is shown; the value still travels.
        Clearable = 16,    ///< A list that offers a blank entry.
        KeepsRowText = 32, ///< A tree that shows the row's text for its node, not the node's own.
        Marked = 64,       ///< Its caption is red, as for what must be entered.
    };

    QString name; ///< The row's field, and the request's unless `sentAs` names another.
    Input input = Input::Line;
    QString editor;   ///< The editor's object name; none for a field that travels without one.
    QString label;    ///< Its caption.
    int bytes = 0;    ///< What may be typed, in GBK bytes; 0 for no limit.
    QString required; ///< The message when it is left empty; empty when it may be.
    int checked = 0;  ///< The place of the field's checks among the record's; 0 for unchecked.
    WhenEmpty whenEmpty = WhenEmpty::AsIs;
    int flags = 0;
    QString shown = {};    ///< The row's field with the shown text of a choice.
    QString choices = {};  ///< Where a list or tree takes its choices from; its screen knows the names.
    int lock = 0;          ///< A group of fields that a record's state fixes together; 0 for none.
    QVariant fresh = {};   ///< What a new record starts with.
    Check check = {};      ///< Run on what passed `required`, empty values included.
    QString sentAs = {};   ///< The request's name of the field, when it is not `name`.
    QString sentForm = {}; ///< What is sent, with the value for "%1"; empty for the value alone.
    /// A field sent right after this one with the working year, or with what this one sends when it
    /// is empty.
    QString year = {};
    QString with = {}; ///< A field without which this one counts as empty, as a level without its language.
    int lines = 0;     ///< The lines that a memo shows; 0 for the usual.
    QString hint = {}; ///< A note below the caption.

    bool has(Flag flag) const { return flags & flag; }
    bool isChoice() const { return input == Input::List || input == Input::Tree; }
};
using RecordFields = QList<RecordField>;

/// A page of a record's editor: lines of editors by their object names, each after its caption, and a note
/// below them. A line of one editor spans the page.
struct EditorPage
{
    QString title;
    QString name;
    QList<QStringList> lines;
    QString note = {};
};

/// What the state of one record does to its fields.
struct FieldLocks
{
    QList<int> fixed;  ///< Lock groups whose editors are disabled.
    QList<int> unsent; ///< Lock groups left out of the request.
    QString focus;     ///< The field whose editor has the focus first.
};

/// The value as it is sent and written back: trimmed, cleaned of blanks or as typed, by the field's flags.
QString cleanText(const RecordField& field, const QString& text);

/// The entry of a row's field, as the editor shows it before it knows its choices.
Entry entryOf(const RecordField& field, const Row& row);

struct FieldFault
{
    QString field;
    QString message;
};

/// The first check that the entries fail, in the order of `checked`.
std::optional<FieldFault> firstFault(const RecordFields& fields, const Entries& entries);

/// The request's fields, in the table's order. `year` is what the fields with a `year` send.
FieldValues requestOf(const RecordFields& fields, const Entries& entries, const FieldLocks& locks = {},
                      int year = 0);

/// What the list's row shows afterwards: each field and its shown text; null for what was left empty.
FieldValues rowValuesOf(const RecordFields& fields, const Entries& entries);

// Checks that several records share.

/// Digits only, as whole numbers are written.
bool isWholeNumber(const QString& text);
/// `message` when the text, trimmed, is not empty and not a whole number.
Check wholeNumber(const QString& message);
/// `message` when the text takes more than `bytes` GBK bytes.
Check atMostBytes(int bytes, const QString& message);

} // namespace kovra
