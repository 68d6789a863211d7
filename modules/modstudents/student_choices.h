#pragma once

#include "framework/module.h"
#include "platform/widgets/binding.h"

/// Where the student record's lists and trees take their choices from, by a field's `choices`.
namespace kovra::students {

class StudentChoices
{
public:
    StudentChoices(int institution, int year);

    /// Fills the field's editor. Throws an Error when the choices cannot be had.
    void fill(const FieldEditors& editors, const RecordField& field);
    /// Whether `field` takes its choices from the server's tables rather than from the cache.
    static bool isQueried(const RecordField& field) { return field.choices == "classes"; }
    /// Offers the levels of the language that the level's `with` field holds.
    void showLevels(const FieldEditors& editors, const RecordField& level) const;
    /// Gives the row the names of the chosen majors as the cache has them: the trees show them with details.
    void nameMajors(const RecordFields& fields, const Entries& entries, FieldValues& row) const;

private:
    int institution_;
    int year_;
    RowSet governed_;
    RowSet all_;
    RowSet levels_;
};

} // namespace kovra::students
