// The term entry on a text with an alphabet of its own: Hebrew typed with Hebrew keys (final forms folded) or in the
// transliteration, shown as the letters a person reads, right to left, while the term kept is the letters' keys;
// "Buscará", the slot panels and the history in glyphs; the transformations that mean nothing on the text out of
// the type box; a search on the Hebrew Torah finding תורה at skip 50 from Genesis's sixth letter.

#include "engine/SearchSettings.h"
#include "tests/mainwindow/ModalAnswer.h"
#include "tests/mainwindow/TestTexts.h"
#include "tests/mainwindow/WindowDriver.h"
#include "windows/TFormTeclado.h"

#include <QPlainTextEdit>
#include <QRawFont>

// One window serves every test, with both shipped texts and the Hebrew one chosen in initTestCase.
// Each test must therefore leave the window on Hebrew, with the type box at 0; init only clears
// the entry.
class TextEntryTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WindowDriver> m_window;

    // Types `characters` as a keyboard of their script sends them: the character as the key's text.
    void typeCharacters(const QString& characters)
    {
        // Key_unknown with the character as text makes the entry see only the text, as a Hebrew
        // layout would send it. One event is sent for each QChar.
        for (const QChar character : characters)
            QTest::sendKeyEvent(QTest::Click, m_window->entry(), Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
    SettingBox* typeBox() { return m_window->find<SettingBox>("ComboTipo"); }

private slots:
    void initTestCase()
    {
        m_window = std::make_unique<WindowDriver>(TestCorpus::smallStrand());
        TestTexts::ship(m_window->form().programFolder());
        TestTexts::ship(m_window->form().programFolder(), "Tora-KJV.ztx");
        QVERIFY(TestTexts::choose(m_window->form(), TestTexts::kHebrew));
    }
    void cleanupTestCase() { m_window.reset(); }
    void init() { m_window->clearEntry(); }

    void typedCharactersGoThroughTheAlphabet_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("keys");
        // In each row, "shown" is what the entry displays and "keys" is the term kept in the model
        // and in the entry.
        QTest::newRow("Hebrew keys") << "תורה"
                                     << "תורה" << QByteArray("TWRH");
        QTest::newRow("transliteration") << "TWRH"
                                         << "תורה" << QByteArray("TWRH");
        // Lower-case transliteration is upper-cased into the same keys.
        QTest::newRow("transliteration in lower case") << "twrh"
                                                       << "תורה" << QByteArray("TWRH");
        // The space is dropped and the final forms ךןףץ become כנפצ, so eight keys remain.
        QTest::newRow("final forms folded") << "שלום ךןףץ"
                                            << "שלומכנפצ" << QByteArray("$LWMKNPC");
        QTest::newRow("the transliteration's signs") << ")(+$"
                                                     << "אעטש" << QByteArray(")(+$");
        // The two Hebrew points, the digit and the Latin letters are all outside the alphabet and
        // leave nothing.
        QTest::newRow("points, digits and Latin letters outside it") << "\u05B0\u05BC1ñé"
                                                                     << "" << QByteArray();
    }
    void typedCharactersGoThroughTheAlphabet()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QByteArray, keys);
        typeCharacters(typed);
        QCOMPARE(m_window->entry()->text(), shown);
        QCOMPARE(QByteArray::fromStdString(m_window->model().typedTerm()), keys);
        QCOMPARE(QByteArray::fromStdString(m_window->entry()->keys()), keys);
        QCOMPARE(m_window->entry()->layoutDirection(), Qt::RightToLeft);
    }

    // Each place that shows the term keeps its size and gets a font holding the Hebrew letters; back on a Latin
    // text it has its own font again.
    void theTermIsShownInAFontThatHoldsItsLetters()
    {
        // The same five widgets are read both times, so the indexes of the two lists match in the
        // loop below.
        const QStringList shown = {"ETeclado", "EHebreo", "PBuscarEsp1", "PBuscarHeb1", "MBusquedas"};
        const auto fonts = [this, &shown] {
            QList<QFont> found;
            for (const QString& name : shown)
                found << m_window->find<QWidget>(name)->font();
            return found;
        };
        const QList<QFont> hebrew = fonts();
        // U+05EA is ת, the first letter of תורה, which each of these widgets has to draw.
        for (const QFont& font : hebrew)
            QVERIFY2(QRawFont::fromFont(font).supportsCharacter(QChar(0x05EA)), qPrintable(font.family()));
        QVERIFY(TestTexts::choose(m_window->form(), TestTexts::kEnglish));
        const QList<QFont> latin = fonts();
        // Choosing Hebrew again leaves the shared window as the later tests expect it.
        QVERIFY(TestTexts::choose(m_window->form(), TestTexts::kHebrew));
        for (int i = 0; i < shown.size(); ++i) {
            QCOMPARE(latin[i].pixelSize(), hebrew[i].pixelSize());
            // Only the first family is compared: the Hebrew font must replace it while keeping the
            // pixel size.
            QVERIFY2(latin[i].families().constFirst() != hebrew[i].families().constFirst(), qPrintable(shown[i]));
        }
    }

    void buscaraShowsTheLettersSoughtUnderEachTransformation_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("sought");
        QTest::newRow("Normal") << int(zelvor::TermType::Normal) << "תורה";
        QTest::newRow("A - Z: Atbash") << int(zelvor::TermType::AZ) << "אפגצ";
        QTest::newRow("A - B") << int(zelvor::TermType::AB) << "אזשו";
        QTest::newRow("B - A") << int(zelvor::TermType::BA) << "שהקד";
    }
    // The typed keys stay TWRH; only EHebreo shows each transformation's letters, right to left.
    // The type box is set back to 0 at the end for the shared window.
    void buscaraShowsTheLettersSoughtUnderEachTransformation()
    {
        QFETCH(int, type);
        QFETCH(QString, sought);
        m_window->choose("ComboTipo", type);
        typeCharacters("TWRH");
        QCOMPARE(m_window->text("EHebreo"), sought);
        QCOMPARE(m_window->label("EHebreo")->layoutDirection(), Qt::RightToLeft);
        m_window->choose("ComboTipo", 0);
    }

    void sinVocIsOutOfTheTypeBoxOnHebrewOnly()
    {
        QVERIFY(!typeBox()->itemEnabled(int(zelvor::TermType::SinVoc)));
        for (int type = 0; type < int(zelvor::TermType::SinVoc); ++type)
            QVERIFY(typeBox()->itemEnabled(type));
        m_window->choose("ComboTipo", int(zelvor::TermType::SinVoc));
        // Picking the disabled SinVoc leaves the box on BA instead of SinVoc.
        QCOMPARE(typeBox()->currentIndex(), int(zelvor::TermType::BA));

        QVERIFY(TestTexts::choose(m_window->form(), TestTexts::kEnglish));
        QVERIFY(typeBox()->itemEnabled(int(zelvor::TermType::SinVoc)));
        QCOMPARE(m_window->entry()->layoutDirection(), Qt::LeftToRight);
        // On the Latin text the entry shows the term in upper case while EHebreo shows it in lower
        // case, left to right.
        typeCharacters("moses");
        QCOMPARE(m_window->entry()->text(), QString("MOSES"));
        QCOMPARE(m_window->text("EHebreo"), QString("moses"));
        m_window->clearEntry();
        QVERIFY(TestTexts::choose(m_window->form(), TestTexts::kHebrew));
        QVERIFY(!typeBox()->itemEnabled(int(zelvor::TermType::SinVoc)));
    }

    void theOnScreenKeyboardTypesTheTextsLetters()
    {
        // The keyboard is opened through the menu entry that only a text with its own alphabet
        // offers.
        QVERIFY(TestTexts::choose(m_window->form(), "Teclado en pantalla ..."));
        auto* keyboard = m_window->form().findChild<TFormTeclado*>("FormTeclado");
        QVERIFY(keyboard && keyboard->isVisible());
        // Below the main window, where it covers nothing the user types or reads.
        QVERIFY(!keyboard->frameGeometry().intersects(m_window->form().frameGeometry()) ||
                keyboard->frameGeometry().bottom() >= m_window->form().screen()->availableGeometry().bottom());
        // The keys run from BLetra1 to BLetra22: there are 22 keys and no 23rd.
        QVERIFY(keyboard->findChild<QPushButton*>("BLetra22"));
        QVERIFY(!keyboard->findChild<QPushButton*>("BLetra23"));
        QPushButton* alef = keyboard->findChild<QPushButton*>("BLetra1");
        QCOMPARE(alef->text(), QString("א"));
        // The tooltip shows the key's transliteration sign, ")" for alef.
        QCOMPARE(alef->toolTip(), QString(" ) "));
        // Alef, the first letter, at the right of its row.
        QVERIFY(alef->x() > keyboard->findChild<QPushButton*>("BLetra2")->x());
        // Keys are found by their letter, not by name. A QFAIL inside the lambda returns only from
        // the lambda.
        const auto press = [keyboard](const QString& letter) {
            for (QPushButton* key : keyboard->findChildren<QPushButton*>()) {
                if (key->text() == letter)
                    return QTest::mouseClick(key, Qt::LeftButton);
            }
            QFAIL(qPrintable("No key " + letter));
        };
        for (const char* letter : {"ת", "ו", "ר", "ה"})
            press(letter);
        QCOMPARE(m_window->entry()->text(), QString("תורה"));
        QCOMPARE(m_window->model().typedTerm(), std::string("TWRH"));
        QCOMPARE(m_window->text("EHebreo"), QString("תורה"));
        // BBorrar removes the last key, so TWRH becomes TWR.
        QTest::mouseClick(keyboard->findChild<QPushButton*>("BBorrar"), Qt::LeftButton);
        QCOMPARE(m_window->model().typedTerm(), std::string("TWR"));
        m_window->clearEntry();
        keyboard->close();
    }

    void aSearchFindsTorahAtSkip50FromGenesissSixthLetter()
    {
        // Distance index 60 and forward search are set so that skip 50 is inside the range
        // searched; MessageLog takes any notices the run raises.
        m_window->choose("ComboDistancia", zelvor::distanceIndex(60));
        m_window->choose("ComboBusqueda", int(zelvor::Direction::Directa));
        typeCharacters("תורה");
        MessageLog notices;
        m_window->runAndWait("BAceptar");
        const std::vector<zelvor::Hit>& hits = m_window->model().primaryHits();
        const auto found = std::find_if(hits.begin(), hits.end(),
                                        [](const zelvor::Hit& hit) { return hit.start == 6 && hit.skip == 50; });
        QVERIFY(found != hits.end());
        // This assumes the hit list shows the hits in the same order as primaryHits. The trailing
        // space in "Ini..6 " keeps a start such as 60 from matching.
        const QString line = m_window->hitList()->item(int(found - hits.begin()))->text();
        QVERIFY2(line.contains("Ini..6 ") && line.contains("Dst..50"), qPrintable(line));
        QCOMPARE(m_window->find<QLabel>("PBuscarHeb1")->text(), QString("תורה"));
        // PBuscarEsp1 begins with U+200E, a left-to-right mark, ahead of the Hebrew term and its
        // bracket.
        QVERIFY2(m_window->find<QLabel>("PBuscarEsp1")->text().startsWith("\u200Eתורה ("),
                 qPrintable(m_window->find<QLabel>("PBuscarEsp1")->text()));
        const QString history = m_window->find<QPlainTextEdit>("MBusquedas")->toPlainText();
        QVERIFY2(history.contains("תורה...."), qPrintable(history));
    }
};

QTEST_MAIN(TextEntryTest)
#include "TextEntryTest.moc"
