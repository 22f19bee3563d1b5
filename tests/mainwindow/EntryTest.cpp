// The term entry: its key filter and counters, the transformations shown in "Buscará", the repeated notice,
// the command rule and the look of the setting boxes.

#include "controls/Colours.h"
#include "tests/mainwindow/WindowDriver.h"

#include <QLineEdit>

class EntryTest : public QObject
{
    Q_OBJECT

private:
    // Owned by the test and rebuilt by init before every test function, so no test sees the
    // letters, searches or box choices left by another.
    std::unique_ptr<WindowDriver> m_window;

    WindowDriver& window() { return *m_window; }
    // Reads the Window role of the named widget's palette; foreground below reads the WindowText
    // role, and together they check the fill and text colours of panels such as EHebreo and PFIn.
    QColor background(const QString& name) { return window().find<QWidget>(name)->palette().color(QPalette::Window); }
    QColor foreground(const QString& name)
    {
        return window().find<QWidget>(name)->palette().color(QPalette::WindowText);
    }

private slots:
    // Qt Test calls init before each test function and before each of its data rows, so every row
    // starts on the small strand with an empty entry and the boxes on their start items.
    void init() { m_window = std::make_unique<WindowDriver>(TestCorpus::smallStrand()); }
    void cleanup() { m_window.reset(); }

    // Each row pairs the keys typed with the text the entry must then hold; the counter check in
    // keyFilter follows from that text.
    void keyFilter_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("entry");
        QTest::newRow("lower case is raised") << "casa"
                                              << "CASA";
        QTest::newRow("ñ shows as Ñ") << "niño"
                                      << "NIÑO";
        QTest::newRow("digits") << "2004"
                                << "2004";
        QTest::newRow("hyphen, space, accent dropped") << "a- é.b"
                                                       << "AB";
        // Twenty-six letters are typed but only the first twenty stay, the same twenty the
        // Disponibles counter starts from.
        QTest::newRow("twenty at most") << "abcdefghijklmnopqrstuvwxyz"
                                        << "ABCDEFGHIJKLMNOPQRST";
    }

    void keyFilter()
    {
        QFETCH(QString, keys);
        QFETCH(QString, entry);
        window().type(keys);
        QCOMPARE(window().entry()->text(), entry);
        // The counter shows the room left: 20 minus the characters kept, so "a- é.b" keeps AB and
        // shows 18, and the twenty-letter row shows 0.
        QCOMPARE(window().text("LContadorLatinos"), QString::number(20 - entry.size()));
    }

    // Keys with Alt, Control or Meta are commands: a mnemonic whose button is disabled ("&Primaria HSU" while the
    // search form is too short, "S&ecundaria" before any hit) must not type its letter.
    void commandKeysTypeNothing_data()
    {
        // Key and modifiers travel as plain ints and are cast back to Qt::Key and
        // Qt::KeyboardModifiers at the click.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Alt+P, primary disabled") << int(Qt::Key_P) << int(Qt::AltModifier);
        QTest::newRow("Alt+E, secondary disabled") << int(Qt::Key_E) << int(Qt::AltModifier);
        QTest::newRow("Alt+Z, no mnemonic") << int(Qt::Key_Z) << int(Qt::AltModifier);
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier);
        QTest::newRow("Meta+A") << int(Qt::Key_A) << int(Qt::MetaModifier);
    }

    void commandKeysTypeNothing()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        // Two letters are one short of the three the command rule needs, so the primary button is
        // disabled, which the next check confirms before the key is sent.
        window().type("ab");
        QVERIFY(!window().button("BAceptar")->isEnabled());
        QTest::keyClick(window().entry(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // The entry must still read AB: the command key neither added its letter nor removed one.
        QCOMPARE(window().entry()->text(), QString("AB"));
    }

    // Unlike the disabled cases, four letters enable the primary button, so Alt+P must reach it
    // and start the search instead of being swallowed.
    void anEnabledMnemonicStillRunsItsCommand()
    {
        window().type("casa");
        // The spy is attached before the click so a searchFinished emitted at any point after it
        // is caught.
        QSignalSpy finished(&window().form(), &TFormZelvor::searchFinished);
        QTest::keyClick(window().entry(), Qt::Key_P, Qt::AltModifier);
        // Waits at most 60 seconds; wait returns true as soon as the signal arrives and false on
        // timeout.
        QVERIFY(finished.wait(60000));
        QCOMPARE(window().text("PCoincidencias"), QString("2"));
    }

    void backspaceErases()
    {
        window().type("casa");
        // Backspace takes off the last letter: CASA becomes CAS, Disponibles rises to 20 - 3 = 17
        // and Utilizados, which counts the shown form, falls to 3.
        QTest::keyClick(window().entry(), Qt::Key_Backspace);
        QCOMPARE(window().entry()->text(), QString("CAS"));
        QCOMPARE(window().text("LContadorLatinos"), QString("17"));
        QCOMPARE(window().text("LContadorHebreo"), QString("3"));
    }

    // The type column is the ComboTipo index, 0 to 4, in the order of the row names; each row
    // gives the form expected in EHebreo and EBuscar for that term and type.
    void transformations_data()
    {
        QTest::addColumn<QString>("term");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("form");
        QTest::newRow("CASA Normal") << "CASA" << 0 << "casa";
        QTest::newRow("CASA A - Z") << "CASA" << 1 << "xzhz";
        QTest::newRow("CASA A - B") << "CASA" << 2 << "dbtb";
        QTest::newRow("CASA B - A") << "CASA" << 3 << "bzrz";
        // Sin Voc. shortens CASA to two letters, yet the 2004 row below leaves the digits whole.
        QTest::newRow("CASA Sin Voc.") << "CASA" << 4 << "cs";
        QTest::newRow("NIÑO A - Z") << "NIÑO" << 1 << "nrml";
        QTest::newRow("NIÑO A - B") << "NIÑO" << 2 << "ñjop";
        QTest::newRow("NIÑO B - A") << "NIÑO" << 3 << "mhnñ";
        QTest::newRow("2004 A - Z") << "2004" << 1 << "7995";
        QTest::newRow("2004 A - B") << "2004" << 2 << "3115";
        QTest::newRow("2004 B - A") << "2004" << 3 << "7995";
        QTest::newRow("2004 Sin Voc.") << "2004" << 4 << "2004";
    }

    // Typing first and choosing the type afterwards, and the other way round, reach the same display.
    void transformations()
    {
        QFETCH(QString, term);
        QFETCH(int, type);
        QFETCH(QString, form);
        window().type(term);
        // Here the type is chosen after typing; the retyping at the end covers the other order.
        window().choose("ComboTipo", type);
        QCOMPARE(window().text("EHebreo"), form);
        QCOMPARE(window().find<QLineEdit>("EBuscar")->text(), form);
        // Utilizados counts the letters of the transformed form, not of the entry, so CASA under
        // Sin Voc. shows 2.
        QCOMPARE(window().text("LContadorHebreo"), QString::number(form.size()));
        // Clearing the entry must empty the display; the type stays chosen, so typing again checks
        // the order where the type came first.
        window().clearEntry();
        QCOMPARE(window().text("EHebreo"), QString());
        window().type(term);
        QCOMPARE(window().text("EHebreo"), form);
    }

    void typeBoxLooks_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QColor>("box");
        QTest::addColumn<QColor>("captionColour");
        // The caption has two spaces after "Tipo"; Normal gives a cream box and white caption,
        // every other type a light orange box and yellow caption.
        QTest::newRow("Normal") << 0 << "Tipo  Normal" << Colours::kCream << QColor(Qt::white);
        QTest::newRow("A - Z") << 1 << "Tipo  A - Z" << Colours::kLightOrange << Colours::kYellow;
        QTest::newRow("Sin Voc.") << 4 << "Tipo  Sin Voc." << Colours::kLightOrange << Colours::kYellow;
    }

    void typeBoxLooks()
    {
        QFETCH(int, type);
        QFETCH(QString, caption);
        QFETCH(QColor, box);
        QFETCH(QColor, captionColour);
        // First chooses another item (1 when the target is 0, else 0) so the second choice is a
        // real change; for Sin Voc. the box goes to 0 and then to 4.
        window().choose("ComboTipo", type == 0 ? 1 : 0);
        window().choose("ComboTipo", type);
        QCOMPARE(window().text("PTipo"), caption);
        QCOMPARE(foreground("PTipo"), captionColour);
        // The box colour sits in the Button role of ComboTipo's palette, not in the Window role
        // the helpers read.
        QCOMPARE(window().find<QWidget>("ComboTipo")->palette().color(QPalette::Button), box);
    }

    void settingBoxColours_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("other");
        QTest::addColumn<int>("defaultItem");
        // other is any item but the default and defaultItem is the index counted as default for
        // that box, so distance goes to 3 then back to 27.
        QTest::newRow("distance") << "ComboDistancia" << 3 << 27;
        QTest::newRow("direction") << "ComboBusqueda" << 0 << 2;
        QTest::newRow("secondary rule") << "CBuscarSecun" << 2 << 1;
    }

    // Cream at start whatever the item; then cream on the default item and light orange on any other.
    void settingBoxColours()
    {
        QFETCH(QString, box);
        QFETCH(int, other);
        QFETCH(int, defaultItem);
        // The lambda reads the palette again at each call because choosing an item replaces the
        // box's colour.
        auto colour = [&] { return window().find<QWidget>(box)->palette().color(QPalette::Button); };
        QCOMPARE(colour(), Colours::kCream);
        window().choose(box, other);
        QCOMPARE(colour(), Colours::kLightOrange);
        window().choose(box, defaultItem);
        QCOMPARE(colour(), Colours::kCream);
    }

    void startItems()
    {
        QCOMPARE(window().find<QComboBox>("ComboDistancia")->currentText(), QString("10000"));
        // The distance box holds 43 items and opens on the one reading 10000.
        QCOMPARE(window().find<QComboBox>("ComboDistancia")->count(), 43);
        QCOMPARE(window().find<QComboBox>("CBuscarSecun")->currentText(), QString("Primera Coincidencia"));
        QCOMPARE(window().find<QComboBox>("ComboBusqueda")->currentText(), QString("Completa"));
        QCOMPARE(window().find<QComboBox>("ComboTipo")->currentText(), QString("Normal"));
    }

    void commandRule_data()
    {
        QTest::addColumn<QString>("term");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("empty") << "" << 0 << false;
        QTest::newRow("two letters") << "CA" << 0 << false;
        QTest::newRow("three letters") << "CAS" << 0 << true;
        // The rule counts letters of the transformed form: CASA has four letters but Sin Voc.
        // leaves two, so the commands stay disabled, while CASAS leaves three and enables them.
        QTest::newRow("Sin Voc. leaves two") << "CASA" << 4 << false;
        QTest::newRow("Sin Voc. leaves three") << "CASAS" << 4 << true;
    }

    void commandRule()
    {
        QFETCH(QString, term);
        QFETCH(int, type);
        QFETCH(bool, enabled);
        // The type is chosen before typing, the opposite order from transformations, so the rule
        // must hold either way.
        window().choose("ComboTipo", type);
        window().type(term);
        QCOMPARE(window().button("BAceptar")->isEnabled(), enabled);
        QCOMPARE(window().button("BAceptarNoAni")->isEnabled(), enabled);
        // In every row the secondary command stays disabled, since no primary search has run in
        // this fresh window.
        QVERIFY(!window().button("BAceptar2")->isEnabled());
    }

    void secondaryFollowsPrimaryHits()
    {
        // After a primary search with hits, the secondary command follows the same three-letter
        // rule: LU keeps it disabled and the third letter Z enables it, with the primary still
        // enabled.
        window().search("CASA");
        QVERIFY(!window().button("BAceptar2")->isEnabled());
        window().type("LU");
        QVERIFY(!window().button("BAceptar2")->isEnabled());
        window().type("Z");
        QVERIFY(window().button("BAceptar2")->isEnabled());
        QVERIFY(window().button("BAceptar")->isEnabled());
    }

    // Typing a form already searched turns EHebreo maroon with white text and shows the PRepe
    // notice; one more letter makes the form new again and restores black on aqua with the notice
    // hidden.
    void repeatedForm()
    {
        window().search("CASA");
        window().type("CASA");
        QCOMPARE(background("EHebreo"), Colours::kMaroon);
        QCOMPARE(foreground("EHebreo"), QColor(Qt::white));
        QVERIFY(!window().find<QWidget>("PRepe")->isHidden());
        QCOMPARE(window().find<QLabel>("BlinkLabel1")->text(), QString("- Repetida -"));
        window().type("S");
        QCOMPARE(background("EHebreo"), QColor(Qt::black));
        QCOMPARE(foreground("EHebreo"), Colours::kAqua);
        QVERIFY(window().find<QWidget>("PRepe")->isHidden());
    }

    // Only the forms searched since the last primary search count as repeated.
    void nextPrimaryForgetsForms()
    {
        window().search("CASA");
        // The second primary search drops CASA from the repeated forms and keeps LUZ, so CASA
        // shows no notice and LUZ does.
        window().search("LUZ");
        window().type("CASA");
        QVERIFY(window().find<QWidget>("PRepe")->isHidden());
        // Clears CASA first, otherwise LUZ would be appended to it and the entry would not hold
        // the searched form.
        window().clearEntry();
        window().type("LUZ");
        QVERIFY(!window().find<QWidget>("PRepe")->isHidden());
    }

    void keyResetsStatusAndNoHits()
    {
        // XYZ finds nothing, so the search ends with PFIn reading "Fin Proceso" and the PNohay
        // panel shown.
        window().search("XYZ");
        QCOMPARE(window().text("PFIn"), QString("Fin Proceso"));
        QVERIFY(!window().find<QWidget>("PNohay")->isHidden());
        // The hyphen is dropped by the key filter, yet the key press alone must reset PFIn to its
        // dashes in white on black and hide PNohay; the empty entry confirms nothing was typed.
        QTest::keyClick(window().entry(), '-');
        QCOMPARE(window().text("PFIn"), QString("--------------------"));
        QCOMPARE(background("PFIn"), QColor(Qt::black));
        QCOMPARE(foreground("PFIn"), QColor(Qt::white));
        QVERIFY(window().find<QWidget>("PNohay")->isHidden());
        QCOMPARE(window().entry()->text(), QString());
    }
};

// QTEST_MAIN supplies main and runs every private slot; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(EntryTest)
#include "EntryTest.moc"
