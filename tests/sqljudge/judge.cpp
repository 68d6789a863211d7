// The judge of the client's SQL: every text that the tests' stand-ins were sent, prepared by a strict
// database, linted for what that database lets through and the server refuses, and every SQL literal of
// the client's sources found among them. docs/sql-judge.md says how to read what it prints.

#include "platform/data/error.h"
#include "platform/data/text.h"
#include "standin/areas/area.h"
#include "standin/sql/database.h"
#include "tests/sqljudge/cluster.h"
#include "tests/sqljudge/coverage.h"
#include "tests/sqljudge/lint.h"
#include "tests/sqljudge/logs.h"
#include "tests/sqljudge/schema.h"
#include "tests/sqljudge/strict_database.h"
#include "tests/sqljudge/tokens.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <map>
#include <set>

using namespace kovra;
using namespace kovra::judge;

namespace {

// Judges a test run in one pass and reports to standard output. main checks the options and hands
// them to judgeTheRun, which reads the logs, derives a strict schema from a demo database, and
// builds a throwaway cluster and a database with that schema. It then prepares and lints each
// logged text, and compares the sources' literals with those same texts. The exit status is 0 when
// nothing is wrong, 1 for failures or uncovered literals, and 2 when a required option is missing
// or an Error ends the run.
QTextStream out(stdout);

// The clock counts milliseconds, so 1340 becomes "1.3 s".
QString seconds(const QElapsedTimer& clock)
{
    return QString::number(double(clock.elapsed()) / 1000, 'f', 1) + " s";
}

/// "the tests a, b and 3 others".
QString sendersOf(const Sent& sent)
{
    constexpr int shown = 5;
    QStringList names;
    for (const QString& sender : sent.senders) {
        if (names.size() == shown)
            break;
        names.append(sender);
    }
    // The size is made signed so that the difference can fall to zero or below: seven senders give
    // five names and "and 2 more", three give no such ending.
    if (const qsizetype more = qsizetype(sent.senders.size()) - shown; more > 0)
        names.append(concat("and ", more, " more"));
    return names.join(", ");
}

int judgeTheRun(const QCommandLineParser& options)
{
    QElapsedTimer whole;
    whole.start();
    const Logs logs = readLogs(options.value("logs"));
    const std::map<QString, Sent>& texts = logs.texts;
    const QStringList& ran = logs.programs;
    const QStringList& malformed = logs.malformed;
    const QStringList programs = options.value("programs").split(',', Qt::SkipEmptyParts);
    QStringList missing;
    for (const QString& program : programs) {
        if (!ran.contains(program))
            missing.append(program);
    }
    // Without --programs the list is empty, nothing is missing, and the run counts as whole.
    const bool isWholeRun = missing.isEmpty();

    QElapsedTimer clock;
    clock.start();
    standin::Database demo({}, QDate::currentDate());
    demo.transaction([&] { standin::createDemoData(demo); });
    const QString schema = strictSchemaOf(demo);
    const QString schemaTime = seconds(clock);

    clock.restart();
    // Declared before db, which is built on it, so that it is destroyed after it.
    const Cluster cluster(options.value("work"));
    const QString clusterTime = seconds(clock);
    clock.restart();
    StrictDatabase db(cluster, schema);
    const QString strictSchemaTime = seconds(clock);

    clock.restart();
    int failures = 0;
    for (const QString& line : malformed) {
        ++failures;
        out << "\nMALFORMED  " << line << "\n  no logged query: the rest is judged without it\n";
    }
    int asTheyStand = 0;
    std::map<QString, int> byRules;
    int lintFindings = 0;
    int excused = 0;
    for (const auto& [text, sent] : texts) {
        QStringList faults;
        const int placeholders = numberedParameters(text).second;
        // Compares each count that the text was sent with: two placeholders sent once with 2
        // parameters and once with 3 give one fault, for the 3.
        for (const int count : sent.parameterCounts) {
            if (count != placeholders)
                faults.append(
                    concat("sent with ", count, " parameters for its ", placeholders, " placeholders"));
        }
        // The rules are joined into one key, so a text that needed two is counted once, under the
        // pair. An accepted text may still fail below, so these counts can overlap with the
        // failures.
        const Verdict verdict = verdictOf(db, text);
        if (!verdict.accepted)
            faults.append(concat("refused: ", verdict.refusal));
        else if (verdict.rules.isEmpty())
            ++asTheyStand;
        else
            ++byRules[verdict.rules.join(", ")];
        // Linting does not depend on the verdict, so a refused text shows its lint findings too.
        for (const Finding& finding : findingsOf(text)) {
            if (exceptionFor(finding, text)) {
                ++excused;
                continue;
            }
            ++lintFindings;
            faults.append(concat(finding.rule, ": ", finding.detail));
        }
        if (faults.isEmpty())
            continue;
        // Counts the text once however many faults it has, while lintFindings counts each finding.
        ++failures;
        out << "\nFAILED  " << text << "\n";
        for (const QString& fault : faults)
            out << "  " << fault << "\n";
        // Compared with the numbered form, so that numbering the placeholders alone does not print
        // the text twice.
        if (!verdict.accepted && verdict.judgedText != numberedParameters(text).first)
            out << "  as judged: " << verdict.judgedText << "\n";
        out << "  sent by: " << sendersOf(sent) << "\n";
    }
    const QString prepareTime = seconds(clock);

    clock.restart();
    const QString root = options.value("sources");
    // A partial run checks only the programs that ran, or the literals of the others would be
    // reported as uncovered.
    const QList<SourceLiteral> literals = sqlLiteralsOf(root, isWholeRun ? QStringList() : ran);
    QStringList logged;
    for (const auto& [text, sent] : texts)
        logged.append(text);
    const QList<SourceLiteral> uncovered = uncoveredOf(literals, logged);
    for (const SourceLiteral& literal : uncovered)
        out << "\nUNCOVERED  " << literal.file << ":" << literal.line << "  " << literal.text << "\n";
    const QString coverageTime = seconds(clock);

    out << "\n"
        << texts.size() << " distinct texts from " << ran.size() << " test programs"
        << (isWholeRun ? ""
                       : concat(" (not a whole run: the sources' literals are checked of ", ran.join(", "),
                                " alone)"))
        << "\n  accepted as they stand: " << asTheyStand << "\n";
    for (const auto& [rules, count] : byRules)
        out << "  accepted after " << rules << ": " << count << "\n";
    out << "  failed: " << failures << " (malformed log lines " << malformed.size() << ", lint findings "
        << lintFindings << ", excused as harmless " << excused
        << ")\n  SQL literals of the sources: " << literals.size()
        << ", not sent by any test: " << uncovered.size() << "\n  time: demo schema " << schemaTime
        << ", cluster " << clusterTime << " (initdb " << QString::number(cluster.setUpSeconds(), 'f', 1)
        << " s), strict schema " << strictSchemaTime << ", prepare and lint " << prepareTime << ", coverage "
        << coverageTime << ", all " << seconds(whole) << Qt::endl;
    // Excused findings do not affect the status, but a single uncovered literal makes it 1 even
    // with no failures.
    return failures + uncovered.size() > 0 ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Judges the SQL that the tests sent by a strict database.");
    parser.addHelpOption();
    parser.addOptions({
        {"logs", "The folder of the tests' query logs, a folder for each test program.", "folder"},
        {"programs", "The labels of all test programs, comma-separated: a run of all of them is whole.",
         "labels"},
        {"sources", "The top of the source tree.", "folder"},
        {"work", "A folder for the throwaway database.", "folder"},
    });
    // Prints the help or an option error and exits by itself, so the code below sees only options
    // that parsed.
    parser.process(application);
    // "programs" is left out because judgeTheRun can do without it.
    for (const char* required : {"logs", "sources", "work"}) {
        if (!parser.isSet(required)) {
            qCritical("--%s is required", required);
            return 2;
        }
    }
    try {
        return judgeTheRun(parser);
    } catch (const Error& failure) {
        // The message goes through "%s" so that a percent sign in it, as in a LIKE pattern, is not
        // read as a format.
        qCritical("%s", failure.what());
        return 2;
    }
}
