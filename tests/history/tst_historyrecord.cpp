// SPDX-License-Identifier: GPL-3.0-or-later
// The history's plain computations: results of a string, connection settings, CSV, chart
// points, plot data and table rows.
#include "historycsv.h"
#include "historylocation.h"
#include "historyplotdata.h"
#include "historyprogress.h"
#include "historyrecord.h"
#include "historysessionsmodel.h"

#include <QSettings>
#include <QtTest>

class tst_HistoryRecord : public QObject
{
    Q_OBJECT

private slots:
    void results_data();
    void results();
    void mainTarget_data();
    void mainTarget();
    void parseUrl_data();
    void parseUrl();
    void defaultLocation();
    void csv();
    void progressLeavesOutMissingFigures();
    void plotData();
    void sessionsModel();
};

using Shots = QList<HistoryShot>;
Q_DECLARE_METATYPE(Shots)

// Shots at times (ms after a start at 1 s), scores and offsets (mm).
static Shots MakeShots(const QList<int> &ms, const QList<int> &scores, const QList<QPointF> &offsets)
{
    Shots shots;
    for (int i = 0; i < ms.size(); ++i) {
        HistoryShot s;
        s.shot.timeUs = 1000000 + ms[i] * 1000LL;
        s.shot.score = scores[i];
        s.offset = offsets.value(i);
        s.unit = QStringLiteral("mm");
        shots.append(s);
    }
    return shots;
}

void tst_HistoryRecord::results_data()
{
    QTest::addColumn<Shots>("shots");
    QTest::addColumn<qint64>("parUs");
    QTest::addColumn<int>("total");
    QTest::addColumn<double>("hitFactor");
    QTest::addColumn<qint64>("firstShotUs");
    QTest::addColumn<int>("parPassed");
    QTest::addColumn<double>("groupSize");

    QTest::newRow("no shots") << Shots() << qint64(0) << 0 << 0.0 << qint64(-1) << -1 << -1.0;
    // One shot has no group: "n/a", not 0.
    QTest::newRow("one shot") << MakeShots({1500}, {10}, {QPointF(3, 4)}) << qint64(0) << 10 << 10 / 1.5
                              << qint64(1500000) << -1 << -1.0;
    QTest::newRow("two shots, 3-4-5 apart")
        << MakeShots({800, 2000}, {9, 7}, {QPointF(0, 0), QPointF(3, 4)}) << qint64(0) << 16 << 8.0
        << qint64(800000) << -1 << 5.0;
    // The spread is the widest pair, not the first and last shot.
    QTest::newRow("three shots, widest pair in the middle")
        << MakeShots({1000, 2000, 4000}, {5, 5, 0}, {QPointF(0, 0), QPointF(-6, 8), QPointF(6, -8)}) << qint64(0)
        << 10 << 2.5 << qint64(1000000) << -1 << 20.0;
    QTest::newRow("par passed on the last microsecond")
        << MakeShots({1000, 2000}, {1, 1}, {}) << qint64(2000000) << 2 << 1.0 << qint64(1000000) << 1 << 0.0;
    QTest::newRow("par missed")
        << MakeShots({1000, 2001}, {1, 1}, {}) << qint64(2000000) << 2 << 2 / 2.001 << qint64(1000000) << 0 << 0.0;
    // A shot at the very start (mouse click with the start) gives no division by zero.
    QTest::newRow("shot at the start") << MakeShots({0}, {4}, {}) << qint64(0) << 4 << 0.0 << qint64(0) << -1 << -1.0;
}

void tst_HistoryRecord::results()
{
    QFETCH(Shots, shots);
    QFETCH(qint64, parUs);
    const HistoryResults r = ComputeHistoryResults(shots, 1000000, parUs);
    QTEST(r.total, "total");
    QTEST(r.hitFactor, "hitFactor");
    QTEST(r.firstShotUs, "firstShotUs");
    QTEST(r.parPassed, "parPassed");
    QTEST(r.groupSize, "groupSize");
    if (!shots.isEmpty())
        QCOMPARE(r.groupUnit, QStringLiteral("mm"));
}

void tst_HistoryRecord::mainTarget_data()
{
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<QString>("expected");
    QTest::newRow("all missed") << QStringList{QString(), QString()} << QString();
    QTest::newRow("misses do not count") << QStringList{QString(), QString(), QStringLiteral("A")} << QStringLiteral("A");
    QTest::newRow("most hits") << QStringList{"A", "B", "B"} << QStringLiteral("B");
    // A tie goes to the one hit first, even when the other reached the count first.
    QTest::newRow("tie: first hit wins") << QStringList{"A", "B", "B", "A"} << QStringLiteral("A");
}

void tst_HistoryRecord::mainTarget()
{
    QFETCH(QStringList, targets);
    Shots shots;
    for (const QString &t : targets) {
        HistoryShot s;
        s.shot.target = t;
        shots.append(s);
    }
    QTEST(MainTargetOf(shots), "expected");
}

void tst_HistoryRecord::parseUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("driver");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");

    QTest::newRow("full postgresql") << "postgresql://club:s%40cret@10.0.0.5:5433/fieldshot" << "QPSQL" << "fieldshot"
                                     << "10.0.0.5" << 5433 << "club" << "s@cret";
    QTest::newRow("postgres, no port or password") << " postgres://lane1@db.club.local/shots " << "QPSQL" << "shots"
                                                   << "db.club.local" << -1 << "lane1" << "";
    QTest::newRow("postgresql without database") << "postgresql://club@host/" << "" << "" << "" << -1 << "" << "";
    QTest::newRow("sqlite url") << "sqlite:/var/lib/fs/h.sqlite" << "QSQLITE" << "/var/lib/fs/h.sqlite" << "" << -1
                                << "" << "";
    QTest::newRow("sqlite url with slashes") << "sqlite:///tmp/h.sqlite" << "QSQLITE" << "/tmp/h.sqlite" << "" << -1
                                             << "" << "";
    QTest::newRow("plain path") << "/home/a b/history.sqlite" << "QSQLITE" << "/home/a b/history.sqlite" << "" << -1
                                << "" << "";
    QTest::newRow("other scheme") << "mysql://x@y/z" << "" << "" << "" << -1 << "" << "";
    QTest::newRow("empty") << "  " << "" << "" << "" << -1 << "" << "";
}

void tst_HistoryRecord::parseUrl()
{
    QFETCH(QString, url);
    const HistoryLocation loc = ParseHistoryUrl(url);
    QTEST(loc.driver, "driver");
    QTEST(loc.database, "database");
    QTEST(loc.host, "host");
    QTEST(loc.port, "port");
    QTEST(loc.user, "user");
    QTEST(loc.password, "password");
    QFETCH(QString, driver);
    QCOMPARE(loc.IsValid(), !driver.isEmpty());
    QFETCH(QString, password);
    if (!password.isEmpty())
        QVERIFY(!loc.Describe().contains(password)); // messages never show it
}

void tst_HistoryRecord::defaultLocation()
{
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    qunsetenv("FIELDSHOT_HISTORY_URL");
    const QString folder = HistoryDataFolder();
    QVERIFY(folder.startsWith(home.path()));
    QVERIFY(QFileInfo(folder).isDir()); // made on demand

    HistoryLocation loc = DefaultHistoryLocation();
    QCOMPARE(loc.driver, QStringLiteral("QSQLITE"));
    QCOMPARE(loc.database, folder + QStringLiteral("/history.sqlite"));

    {
        QSettings ini(folder + QStringLiteral("/history.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("url"), QStringLiteral("postgresql://lane3@club-server/fieldshot"));
    }
    loc = DefaultHistoryLocation();
    QCOMPARE(loc.driver, QStringLiteral("QPSQL"));
    QCOMPARE(loc.host, QStringLiteral("club-server"));
    QCOMPARE(loc.user, QStringLiteral("lane3"));

    // The environment wins over the file.
    qputenv("FIELDSHOT_HISTORY_URL", "sqlite:/tmp/elsewhere.sqlite");
    loc = DefaultHistoryLocation();
    QCOMPARE(loc.driver, QStringLiteral("QSQLITE"));
    QCOMPARE(loc.database, QStringLiteral("/tmp/elsewhere.sqlite"));
    qunsetenv("FIELDSHOT_HISTORY_URL");
}

void tst_HistoryRecord::csv()
{
    HistoryRecord a;
    a.when = QDateTime(QDate(2026, 3, 1), QTime(9, 5, 7, 250), Qt::UTC);
    a.project = QStringLiteral("Stand \"B\", Bahn 2.fsp");
    a.drill = QStringLiteral("El Presidente");
    a.target = QStringLiteral("A-Zone");
    a.gameType = 1;
    a.stringIndex = 2;
    a.shotCount = 12;
    a.results.total = 55;
    a.results.hitFactor = 4.58333;
    a.results.firstShotUs = 1234567;
    a.results.parPassed = 0;
    a.results.groupSize = 41.25;
    a.results.groupUnit = QStringLiteral("mm");
    HistoryRecord b; // a string without shots: its figures are empty cells
    b.when = a.when.addDays(1);
    const QStringList lines = HistoryCsv({a, b}).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 4); // header, two rows, nothing after the last CR LF
    QCOMPARE(lines[0], QStringLiteral("time_utc,project,drill,target,game_type,string,shots,total,hit_factor,"
                                      "first_shot_s,par_passed,group_size,group_unit"));
    QCOMPARE(lines[1], QStringLiteral("2026-03-01T09:05:07.250Z,\"Stand \"\"B\"\", Bahn 2.fsp\",El Presidente,A-Zone,"
                                      "1,3,12,55,4.583,1.235,no,41.250,mm"));
    QCOMPARE(lines[2], QStringLiteral("2026-03-02T09:05:07.250Z,,,,0,1,0,0,0.000,,,,"));
    QCOMPARE(lines[3], QString());

    QTemporaryDir dir;
    QString error;
    QVERIFY(WriteHistoryCsv(dir.filePath(QStringLiteral("h.csv")), {a}, &error));
    QFile f(dir.filePath(QStringLiteral("h.csv")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(f.readAll()), HistoryCsv({a}));
    QVERIFY(!WriteHistoryCsv(dir.filePath(QStringLiteral("missing/h.csv")), {a}, &error));
    QVERIFY(!error.isEmpty());
}

void tst_HistoryRecord::progressLeavesOutMissingFigures()
{
    QList<HistoryRecord> strings;
    for (int i = 0; i < 4; ++i) {
        HistoryRecord r;
        r.when = QDateTime::fromMSecsSinceEpoch(1000000 * (i + 1), Qt::UTC);
        r.results.total = 10 * i;
        r.results.hitFactor = i;
        r.results.firstShotUs = i == 1 ? -1 : 500000 * i;
        r.results.groupSize = i == 2 ? -1 : i + 0.5;
        r.results.groupUnit = i == 3 ? QStringLiteral("mm") : QStringLiteral("%");
        strings.append(r);
    }
    const HistoryProgress p = BuildHistoryProgress(strings);
    QCOMPARE(p.score, (QVector<QPointF>{{1e6, 0}, {2e6, 10}, {3e6, 20}, {4e6, 30}}));
    QCOMPARE(p.firstShotSeconds, (QVector<QPointF>{{1e6, 0}, {3e6, 1.0}, {4e6, 1.5}}));
    // A group in another unit does not share the axis.
    QCOMPARE(p.groupSize, (QVector<QPointF>{{1e6, 0.5}, {2e6, 1.5}}));
    QCOMPARE(p.groupUnit, QStringLiteral("%"));
    QCOMPARE(p.minX, 1e6);
    QCOMPARE(p.maxX, 4e6);
    QVERIFY(BuildHistoryProgress({}).score.isEmpty());
}

void tst_HistoryRecord::plotData()
{
    HistoryRecord r;
    r.when = QDateTime::currentDateTimeUtc();
    r.drill = QStringLiteral("Bill drill");
    r.target = QStringLiteral("T1");
    for (int i = 0; i < 3; ++i) {
        HistoryShot s;
        s.offset = QPointF(i, -i);
        s.shot.score = 8 + i;
        s.unit = i == 1 ? QStringLiteral("mm") : QStringLiteral("%");
        r.shots.append(s);
    }
    const ShotPlotData d = HistoryPlotData(r);
    QCOMPARE(d.unit, QStringLiteral("%"));
    QCOMPARE(d.targetRadius, 50.0);
    QCOMPARE(d.offsets, (QList<QPointF>{{0, 0}, {2, -2}}));
    QCOMPARE(d.scores, (QList<double>{8, 10}));
    QVERIFY(d.title.contains(QLatin1String("Bill drill")));
    QVERIFY(d.title.contains(QLatin1String("T1")));
}

void tst_HistoryRecord::sessionsModel()
{
    HistorySessionsModel model;
    HistoryRecord old;
    old.id = 1;
    old.when = QDateTime::fromSecsSinceEpoch(1000, Qt::UTC);
    old.project = QStringLiteral("/a/b/lane.fsp");
    old.shotCount = 1;
    old.results.total = 7;
    HistoryRecord recent = old;
    recent.id = 2;
    recent.when = old.when.addSecs(60);
    recent.drill = QStringLiteral("Mozambique");
    recent.stringIndex = 1;
    recent.results.firstShotUs = 1500000;
    recent.results.groupSize = 12.25;
    recent.results.groupUnit = QStringLiteral("mm");
    model.SetStrings({old, recent});
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.StringAt(0)->id, qint64(2)); // newest first
    QVERIFY(!model.StringAt(2));
    const auto cell = [&](int row, int column) { return model.index(row, column).data().toString(); };
    QCOMPARE(cell(1, HistorySessionsModel::Project), QStringLiteral("lane.fsp"));
    QVERIFY(cell(0, HistorySessionsModel::Drill).contains(QLatin1String("Mozambique")));
    QVERIFY(cell(0, HistorySessionsModel::Drill).contains(QLatin1String("2")));
    QCOMPARE(cell(1, HistorySessionsModel::FirstShot), HistorySessionsModel::tr("n/a"));
    QCOMPARE(cell(1, HistorySessionsModel::Group), HistorySessionsModel::tr("n/a"));
    QVERIFY(cell(0, HistorySessionsModel::Group).endsWith(QLatin1String(" mm")));
    QCOMPARE(model.index(1, HistorySessionsModel::Total).data().toInt(), 7);
}

QTEST_GUILESS_MAIN(tst_HistoryRecord)
#include "tst_historyrecord.moc"
