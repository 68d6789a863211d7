#include "modules/modstudents/student_choices.h"

#include "modules/common/majors.h"
#include "modules/common/scope.h"
#include "modules/common/words.h"

namespace kovra::students {

StudentChoices::StudentChoices(int institution, int year)
    : institution_(institution)
    , year_(year)
{}

void StudentChoices::fill(const FieldEditors& editors, const RecordField& field)
{
    const QString& source = field.choices;
    if (field.input == Input::Tree) {
        auto* tree = editors.editor<TreeCombo>(field.name);
        if (source == "regions")
            return fillRegionTree(tree);
        if (source == "governed")
            governed_ = univCache().getGxZyList();
        else
            all_ = univCache().getZyList();
        return fillMajorTree(tree, source == "governed" ? governed_ : all_);
    }
    auto* list = editors.editor<LookupCombo>(field.name);
    if (source == "sex")
        list->setChoices(kSexes);
    else if (source == "noyes")
        list->setChoices(kNoYes);
    else if (source == "levels")
        levels_ = svr->getDataCache()->cachedData("c_wysp");
    else if (source == "governed")
        list->setChoices(choicesOf(univCache().getGxZyList(), "yxzy_h", "yxzy_mc"));
    else if (source == "majors")
        list->setChoices(choicesOf(univCache().getZyList(), "yxzy_h", "yxzy_mc"));
    else if (source == "hardship")
        list->setChoices(
            choicesOf(svr->execQuery("select knslb_h,knslb_mc from c_knslb"), "knslb_h", "knslb_mc"));
    else if (source == "classes")
        list->setChoices(
            choicesOf(svr->execQuery({"select yxbj_h,yxbj_mc from y_yxbj where yx_h=? and bynf=?",
                                      {institution_, year_}}),
                      "yxbj_h", "yxbj_mc"));
    else
        list->setChoices(cachedCodes(source));
}

void StudentChoices::showLevels(const FieldEditors& editors, const RecordField& level) const
{
    editors.editor<LookupCombo>(level.name)
        ->setChoices(languageLevels(levels_, editors.editor<LookupCombo>(level.with)->key()));
}

void StudentChoices::nameMajors(const RecordFields& fields, const Entries& entries, FieldValues& row) const
{
    for (const RecordField& field : fields) {
        const QVariant key = entries.value(field.name).value;
        if (field.input != Input::Tree || field.choices == "regions" || !key.isValid())
            continue;
        const RowSet& majors = field.choices == "governed" ? governed_ : all_;
        const QString name =
            majors.find("yxzy_h", key.toLongLong()).value_or(Row(majors.fields())).text("o_yxzy_mc");
        for (FieldValue& value : row) {
            if (value.field == field.shown && value.value.isValid())
                value.value = name;
        }
    }
}

} // namespace kovra::students
