#include "standin/demo.h"

#include "platform/data/text.h"
#include "standin/password.h"

namespace kovra::standin::demo {

int workingYear(const Database& db)
{
    constexpr int firstMonthOfTerm = 9;
    return db.today().year() + (db.today().month() >= firstMonthOfTerm);
}

QString passwordHash()
{
    static const QString hash = hashPassword(kPassword, "demo");
    return hash;
}

void addMenu(Database& db, int key, const QString& caption, const QList<MenuEntry>& entries)
{
    const int menu = key;
    const QString grant = "insert or ignore into y_js_func(yxjs_h,yf_h) values(?,?),(?,?)";
    db.exec("insert or ignore into y_func(yf_h,yf_mc,funclx,mlevel) values(?,?,2,1)", {menu, caption});
    key = db.value("select max(yf_h) from y_func where yf_h between ? and ?", {menu, menu + 99}).toInt();
    for (const MenuEntry& entry : entries) {
        db.insertRows(
            "y_func", "yf_h,yf_mc,url,namespace,funclx,mlevel,workjd",
            {{++key, entry.caption, entry.package + ".bpl", entry.formNamespace, 1, 2, entry.stage}});
        for (const int role : entry.roles)
            db.exec(grant, {role, menu, role, key});
    }
}

void addCodeTable(Database& db, const QString& name, const QList<QVariantList>& rows)
{
    db.script(QString("create table c_%1(%1_h integer primary key, %1_mc varchar(60))").arg(name));
    db.insertRows("c_" + name, concat(name, "_h,", name, "_mc"), rows);
}

QString Dice::digits(int count)
{
    QString text;
    while (text.size() < count)
        text += QChar(u'0' + below(10));
    return text;
}

} // namespace kovra::standin::demo
