// After a matrices file is loaded, every setting box shows the setting the model holds, which is the one the next
// search uses.

#include "tests/mainwindow/WindowDriver.h"

#include <QTemporaryDir>

namespace {

// A record of a search for CASA, LUZ or another term: the indexes in the order of the file's positions 49 to 53.
QString record(const QString& term, int rule, int distance, int direction, int type)
{
    return "01SI" + term.leftJustified(20) + term.toLower().leftJustified(20) + "0000" + QString::number(rule) +
           QString::number(distance).rightJustified(2, '0') + QString::number(direction) + QString::number(type) + "N";
}

} // namespace

class ReplaySettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyBoxShowsTheModelsSetting_data()
    {
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<int>("rule");
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("type");

        // Former bug: the rule box kept "Primera Coincidencia" while the next secondary search ran "Más Corta.".
        QTest::newRow("rule of the last secondary record")
            << QStringList{record("CASA", 1, 27, 2, 0), record("LUZ", 1, 27, 2, 0)} << 1 << 27 << 2 << 0;
        QTest::newRow("centred rule") << QStringList{record("CASA", 1, 27, 2, 0), record("LUZ", 2, 27, 2, 0)} << 2 << 27
                                      << 2 << 0;
        QTest::newRow("secondary direction")
            << QStringList{record("CASA", 1, 27, 2, 0), record("LUZ", 0, 27, 1, 0)} << 0 << 27 << 1 << 0;
        QTest::newRow("primary only") << QStringList{record("CASA", 1, 17, 0, 0)} << 1 << 17 << 0 << 0;
        QTest::newRow("primary type without hits") << QStringList{record("CASA", 1, 5, 2, 1)} << 1 << 5 << 2 << 1;
    }

    void everyBoxShowsTheModelsSetting()
    {
        QFETCH(QStringList, records);
        QFETCH(int, rule);
        QFETCH(int, distance);
        QFETCH(int, direction);
        QFETCH(int, type);
        QTemporaryDir folder;
        const QString file = folder.filePath("run.amtz");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write((records.join("\r\n") + "\r\n").toLatin1());
        out.close();

        WindowDriver window(TestCorpus::smallStrand());
        window.form().windows().files().chooseOpenFile = [&](const FileCommands::FileDialog&) { return file; };
        QSignalSpy finished(&window.form(), &TFormZelvor::searchFinished);
        QTest::mouseClick(window.find<QAbstractButton>("BCargar"), Qt::LeftButton);
        QVERIFY(finished.wait(60000));

        const zelvor::SearchModel& model = window.model();
        QCOMPARE(static_cast<int>(model.rule()), rule);
        QCOMPARE(model.distanceIndex(), distance);
        QCOMPARE(static_cast<int>(model.direction()), direction);
        QCOMPARE(static_cast<int>(model.termType()), type);
        QCOMPARE(window.find<SettingBox>("CBuscarSecun")->currentIndex(), rule);
        QCOMPARE(window.find<SettingBox>("ComboDistancia")->currentIndex(), distance);
        QCOMPARE(window.find<SettingBox>("ComboBusqueda")->currentIndex(), direction);
        QCOMPARE(window.find<SettingBox>("ComboTipo")->currentIndex(), type);
        QCOMPARE(window.text("PTipo"), "Tipo  " + window.find<SettingBox>("ComboTipo")->currentText());
    }
};

QTEST_MAIN(ReplaySettingsTest)
#include "ReplaySettingsTest.moc"
