// Starting and leaving: the start dialog, the close dialog, the exit codes, the corpus load on activation,
// the clock and the elapsed time of a search.

#include "controls/LocaleTexts.h"
#include "controls/TALed.h"
#include "mainwindow/ZelvorProgram.h"
#include "tests/mainwindow/ModalAnswer.h"
#include "tests/mainwindow/WindowDriver.h"
#include "windows/TFormCerrar.h"
#include "windows/TFormInicio.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Checks whether any top-level main window is visible. It is used to prove the main window is not
// shown while the start dialog waits.
bool mainWindowShown()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<TFormZelvor*>(widget) && widget->isVisible())
            return true;
    }
    return false;
}

// Returns the first visible main window, or nullptr. It is used by code posted before runZelvor
// has created and shown the window.
TFormZelvor* shownMainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* form = qobject_cast<TFormZelvor*>(widget); form && form->isVisible())
            return form;
    }
    return nullptr;
}

} // namespace

// How many activations a window has been given.
class ActivationCount : public QObject
{
public:
    // The filter is installed on the watched window itself, so every event the window gets passes
    // through eventFilter first.
    explicit ActivationCount(QWidget& window) { window.installEventFilter(this); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        m_count += event->type() == QEvent::WindowActivate ? 1 : 0;
        // Returning false lets the activation reach the form, so its own activation handling still
        // runs.
        return false;
    }

private:
    int m_count = 0;
};

class StartLeaveTest : public QObject
{
    Q_OBJECT

private slots:
    void startDialogLooks()
    {
        // The version string passed in is appended to the title, as the next check shows.
        TFormInicio start("v. 3.1");
        QCOMPARE(start.windowTitle(), QString(" Zelvor.  v. 3.1"));
        QCOMPARE(start.size(), QSize(367, 232));
        auto* castellano = start.findChild<QLabel*>("PCastellano");
        QCOMPARE(castellano->text(), QString("C A R A C T E R E S   E N   C A S T E L L A N O"));
        QCOMPARE(castellano->pos(), QPoint(14, 13));
        auto* status = start.findChild<QLabel*>("Panel2");
        start.show();
        QVERIFY(QTest::qWaitForWindowExposed(&start));
        if (QGuiApplication::platformName() == QLatin1String("minimal"))
            QSKIP("Qt's minimal platform (the Windows tests') gives widgets no hover events");
        // A real platform moves its cursor and reports the move later (Windows): the status line may change a
        // moment after.
        QTest::mouseMove(start.findChild<QPushButton*>("BAceptar"));
        // Hovering BAceptar puts the credit line in the status label, in white; the wait allows
        // for a platform that reports the move late.
        QTRY_VERIFY(status->text().startsWith("Desarrollado  por  "));
        QVERIFY(status->text().endsWith("( Tamrix Software )"));
        QCOMPARE(status->palette().color(QPalette::WindowText), QColor(Qt::white));
        QTest::mouseMove(&start, QPoint(5, 5));
        // Moving the cursor off the button brings back the default status line, now in cyan (0,
        // 255, 255).
        QTRY_COMPARE(status->text(), QString("Descifra  los  Códigos  Ocultos  de  la  Biblia    - CASTELLANO -"));
        QCOMPARE(status->palette().color(QPalette::WindowText), QColor(0, 255, 255));
    }

    // There are three ways to answer the start dialog; only Aceptar lets the program go on, and
    // the close box counts as No.
    void startAnswer_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<TFormZelvor::Answer>("answer");
        QTest::addColumn<bool>("goesOn");
        QTest::newRow("Aceptar") << "BAceptar" << TFormZelvor::Answer::Yes << true;
        QTest::newRow("Cancelar") << "BCancelar" << TFormZelvor::Answer::No << false;
        QTest::newRow("close box") << "" << TFormZelvor::Answer::No << false;
    }

    void startAnswer()
    {
        QFETCH(QString, how);
        QFETCH(TFormZelvor::Answer, answer);
        QFETCH(bool, goesOn);
        TestCorpus corpus(TestCorpus::smallStrand());
        TFormZelvor form(corpus.folder());
        // Before FormCreate has asked, the start answer is Unasked.
        QCOMPARE(form.confirmaInicio(), TFormZelvor::Answer::Unasked);
        // The handler is armed before FormCreate, because FormCreate blocks on the start dialog
        // and the handler answers it from inside.
        answerNextModal<TFormInicio>([how](TFormInicio* start) {
            QVERIFY(!mainWindowShown());
            if (how.isEmpty())
                start->close();
            else
                start->findChild<QPushButton*>(how)->click();
        });
        // FormCreate returns whether the program goes on, matching the answer it records.
        QCOMPARE(form.FormCreate(), goesOn);
        QCOMPARE(form.confirmaInicio(), answer);
    }

    void declinedStartEndsWithCodeOne()
    {
        TestCorpus corpus(TestCorpus::smallStrand());
        bool windowSeen = true;
        answerNextModal<TFormInicio>([&windowSeen](TFormInicio* start) {
            windowSeen = mainWindowShown();
            start->findChild<QPushButton*>("BCancelar")->click();
        });
        // A declined start makes runZelvor return 1, and the main window is never shown, either
        // during the dialog or afterwards.
        QCOMPARE(runZelvor(*qApp, corpus.folder()), 1);
        QVERIFY(!windowSeen);
        QVERIFY(!mainWindowShown());
    }

    void confirmedExitEndsWithCodeOne()
    {
        TestCorpus corpus(TestCorpus::smallStrand());
        // Inside the start handler, the close dialog's answer is armed and a BSalir click is
        // posted, both before accepting. The posted click then runs once runZelvor's loop turns
        // with the main window shown.
        answerNextModal<TFormInicio>([](TFormInicio* start) {
            clickOnNextModal<TFormCerrar>("BAceptar");
            QTimer::singleShot(0, [] {
                if (TFormZelvor* form = shownMainWindow())
                    form->findChild<QPushButton*>("BSalir")->click();
            });
            start->findChild<QPushButton*>("BAceptar")->click();
        });
        // A confirmed exit also ends runZelvor with code 1.
        QCOMPARE(runZelvor(*qApp, corpus.folder()), 1);
    }

    void closeDialogAnswer_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("Aceptar") << "BAceptar" << int(TFormCerrar::Leave);
        QTest::newRow("Cancelar") << "BCancelar" << int(TFormCerrar::Stay);
        // The close box gives Closed, which is distinct from Stay; the main window test below
        // relies on that to leave its answer untouched.
        QTest::newRow("close box") << "" << int(TFormCerrar::Closed);
    }

    void closeDialogAnswer()
    {
        QFETCH(QString, how);
        QFETCH(int, result);
        TFormCerrar question;
        QCOMPARE(question.windowTitle(), QString(" Zelvor."));
        QCOMPARE(question.size(), QSize(200, 184));
        answerNextModal<TFormCerrar>([how](TFormCerrar* shown) {
            if (how.isEmpty())
                shown->close();
            else
                shown->findChild<QPushButton*>(how)->click();
        });
        QCOMPARE(question.exec(), result);
    }

    // The main window's exit answer: empty before the first close dialog, set by its buttons, and left as it was
    // by its close box.
    void closeBoxKeepsTheExitAnswer()
    {
        WindowDriver window(TestCorpus::smallStrand());
        QSignalSpy exits(&window.form(), &TFormZelvor::exitRequested);
        // The helper arms the answer for the next close dialog and then clicks BSalir, which opens
        // that dialog modally.
        const auto askToLeave = [&window](const QString& how) {
            answerNextModal<TFormCerrar>([how](TFormCerrar* shown) {
                if (how.isEmpty())
                    shown->close();
                else
                    shown->findChild<QPushButton*>(how)->click();
            });
            QTest::mouseClick(window.button("BSalir"), Qt::LeftButton);
        };
        // In sequence: the close box leaves Unasked, Cancelar sets No, the close box keeps No, and
        // Aceptar sets Yes and emits exitRequested once.
        askToLeave("");
        QCOMPARE(window.form().confirmaSalida(), TFormZelvor::Answer::Unasked);
        askToLeave("BCancelar");
        QCOMPARE(window.form().confirmaSalida(), TFormZelvor::Answer::No);
        askToLeave("");
        QCOMPARE(window.form().confirmaSalida(), TFormZelvor::Answer::No);
        QCOMPARE(exits.count(), 0);
        askToLeave("BAceptar");
        QCOMPARE(window.form().confirmaSalida(), TFormZelvor::Answer::Yes);
        QCOMPARE(exits.count(), 1);
    }

    // Declining to leave lets the running search go on, and its time keeps counting.
    void declinedExitDuringSearch()
    {
        WindowDriver window(TestCorpus::slowStrand());
        window.choose("ComboDistancia", 42);
        window.type("EEEEEEEEEEEEEEEEEEEA");
        QSignalSpy exits(&window.form(), &TFormZelvor::exitRequested);
        QSignalSpy finished(&window.form(), &TFormZelvor::searchFinished);
        QTest::mouseClick(window.button("BAceptar"), Qt::LeftButton);
        bool countingWhileAsked = true;
        answerNextModal<TFormCerrar>([&](TFormCerrar* question) {
            // This is read while the question is open: enProceso is false there, so the elapsed
            // time pauses during the question.
            countingWhileAsked = window.form().enProceso();
            question->findChild<QPushButton*>("BCancelar")->click();
        });
        QTest::mouseClick(window.button("BSalir"), Qt::LeftButton);
        QVERIFY(!countingWhileAsked);
        QCOMPARE(exits.count(), 0);
        // After a refusal, counting resumes exactly when the search is still running.
        QCOMPARE(window.form().enProceso(), window.form().isSearchRunning());
        QTest::mouseClick(window.button("BParar"), Qt::LeftButton);
        // The search may already have ended and emitted searchFinished, in which case there is
        // nothing left to wait for.
        if (finished.isEmpty())
            QVERIFY(finished.wait(60000));
        QVERIFY(!window.form().enProceso());
        QCOMPARE(window.form().confirmaSalida(), TFormZelvor::Answer::No);
    }

    void confirmedExitDuringSearch()
    {
        WindowDriver window(TestCorpus::slowStrand());
        window.choose("ComboDistancia", 42);
        window.type("EEEEEEEEEEEEEEEEEEEA");
        QSignalSpy exits(&window.form(), &TFormZelvor::exitRequested);
        QTest::mouseClick(window.button("BAceptar"), Qt::LeftButton);
        // Closing the form during a search shows the close dialog, and Aceptar makes the form emit
        // exitRequested with code 1, as the first argument of the signal.
        clickOnNextModal<TFormCerrar>("BAceptar");
        window.form().close();
        QCOMPARE(exits.count(), 1);
        QCOMPARE(exits.first().first().toInt(), 1);
    }

    void elapsedTimeOfSearch()
    {
        WindowDriver window(TestCorpus::slowStrand());
        // Each call is one tick of the clock. With no search running the seconds stay at 00.
        window.form().TpersonalTimer();
        QCOMPARE(window.text("LPseg"), QString("00"));
        window.choose("ComboDistancia", 42);
        window.type("EEEEEEEEEEEEEEEEEEEA");
        QSignalSpy finished(&window.form(), &TFormZelvor::searchFinished);
        QTest::mouseClick(window.button("BAceptar"), Qt::LeftButton);
        // 61 ticks while the search runs give 00:01:01 in the hour, minute and second labels.
        for (int second = 0; second < 61; ++second)
            window.form().TpersonalTimer();
        QCOMPARE(window.text("LPHor"), QString("00"));
        QCOMPARE(window.text("LPMin"), QString("01"));
        QCOMPARE(window.text("LPseg"), QString("01"));
        QTest::mouseClick(window.button("BParar"), Qt::LeftButton);
        QVERIFY(finished.wait(60000));
        // After the search has finished, a further tick leaves the seconds at 01.
        window.form().TpersonalTimer();
        QCOMPARE(window.text("LPseg"), QString("01"));
    }

    void clockShowsDateAndTime()
    {
        WindowDriver window(TestCorpus::smallStrand());
        // Until the first tick the status panels hold the placeholders "Fecha" and "Hora".
        QCOMPARE(window.text("StatusPanel2"), QString("Fecha"));
        QCOMPARE(window.text("StatusPanel3"), QString("Hora"));
        window.form().TpersonalTimer();
        const QDate today = QDate::currentDate();
        const QString date = window.text("StatusPanel2");
        // The date must be the current day's (or the next day's) date text in the display locale.
        QVERIFY2(date == LocaleTexts::dateText(today, LocaleTexts::displayLocale()) ||
                     date == LocaleTexts::dateText(today.addDays(1), LocaleTexts::displayLocale()),
                 qPrintable(date));
        QVERIFY(!window.text("StatusPanel3").isEmpty());
    }

    void missingCorpusFile()
    {
        // This corpus is built without data, so activation finds no data file: two messages
        // follow, the file is created empty, PError appears, and the letter count is 0.
        TestCorpus corpus;
        TFormZelvor form(corpus.folder());
        MessageLog messages;
        form.FormActivate();
        QCOMPARE(messages.entries(),
                 QStringList({"Zelvor.   Error.|Error en el Fichero de Datos. Revise Directorio. ",
                              "Zelvor   Error.|El Fichero * Biblia.Toh * se creara Vacío ( Sin Datos )."}));
        QVERIFY(QFileInfo::exists(corpus.file()));
        QCOMPARE(QFileInfo(corpus.file()).size(), 0);
        auto* error = form.findChild<QLabel*>("PError");
        QVERIFY(!error->isHidden());
        QCOMPARE(error->text(), QString("Fichero * Biblia.Toh * Vacio."));
        QCOMPARE(error->pos(), QPoint(125, 122));
        QCOMPARE(form.findChild<QLabel*>("PConTora")->text(), QString("0"));
    }

    void emptyCorpusFile()
    {
        TestCorpus corpus(QByteArray{});
        TFormZelvor form(corpus.folder());
        MessageLog messages;
        form.FormActivate();
        // An existing but empty file raises no message, yet PError still says that the file is
        // empty.
        QCOMPARE(messages.entries(), QStringList());
        QVERIFY(!form.findChild<QLabel*>("PError")->isHidden());
        QCOMPARE(form.findChild<QLabel*>("PError")->text(), QString("Fichero * Biblia.Toh * Vacio."));
    }

    // Former bug: a corpus of more than 2 GiB wrapped the strand's length and every search found nothing.
    void tooLargeCorpusFile()
    {
        TestCorpus corpus(QByteArray{});
        QFile file(corpus.file());
        // The empty file is resized to one byte past kCorpusFileMaxBytes. Activation then refuses
        // to load it, with a message, and the letter count stays 0.
        QVERIFY(file.resize(qint64(zelvor::kCorpusFileMaxBytes) + 1));
        TFormZelvor form(corpus.folder());
        MessageLog messages;
        form.FormActivate();
        QCOMPARE(messages.entries(),
                 QStringList({"Zelvor.   Error.|El Fichero * Biblia.Toh * tiene más de 256 MiB: no se carga. "
                              "Revise Directorio. "}));
        QCOMPARE(form.findChild<QLabel*>("PConTora")->text(), QString("0"));
    }

    // The window gets its activation back when the report is closed; that must not report it again for ever.
    void unreadableCorpusReportedOnce()
    {
        TestCorpus corpus;
        // A plain file named "Datos" is created in the folder before the form. With it there, the
        // form reports that the data file can be neither read nor created.
        QFile blocker(QDir(corpus.folder()).filePath("Datos"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        TFormZelvor form(corpus.folder());
        MessageLog messages;
        ActivationCount activations(form);
        QEvent activation(QEvent::WindowActivate);
        // The first activation is sent by hand and yields exactly one message.
        QCoreApplication::sendEvent(&form, &activation);
        QCOMPARE(messages.entries().size(), 1);
        QVERIFY(messages.entries().first().startsWith("Zelvor.  v.3.1|No se puede leer ni crear el fichero de datos"));
        // Closing the box gives the window its activation back: some platforms do it themselves (Windows), others
        // (offscreen) leave it to the test.
        QCoreApplication::processEvents();
        // If the platform did not reactivate the form itself, the test does; either way the
        // message count must stay at 1.
        if (activations.count() == 1)
            QCoreApplication::sendEvent(&form, &activation);
        QCOMPARE(messages.entries().size(), 1);
        QCOMPARE(form.findChild<QLabel*>("PConTora")->text(), QString("0"));
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("file");
        // Accepted: no argument at all (taken, with an empty file), or one non-empty argument that
        // is not an option. A relative path resolves against the current folder.
        QTest::newRow("nothing") << QStringList{} << true << "";
        // Absolute on every system: "/datos" is not on Windows, where it lacks a drive.
        const QString absolute = QDir::rootPath() + "datos/run.amtz";
        QTest::newRow("absolute file") << QStringList{absolute} << true << absolute;
        QTest::newRow("relative file") << QStringList{"run.amtz"} << true << QDir::current().filePath("run.amtz");
        QTest::newRow("two files") << QStringList{"a.amtz", "b.amtz"} << false << "";
        QTest::newRow("an option") << QStringList{"--ayuda"} << false << "";
        QTest::newRow("empty") << QStringList{""} << false << "";
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, taken);
        QFETCH(QString, file);
        // An empty optional means the arguments are refused; a filled one carries the absolute
        // path.
        const std::optional<QString> matricesFile = matricesFileArgument(arguments);
        QCOMPARE(matricesFile.has_value(), taken);
        if (taken)
            QCOMPARE(*matricesFile, file);
    }

    // A file given on the command line goes, once the start dialog is accepted, through the same reading,
    // checking and replay as one chosen with "Cargar Matrices".
    void aMatricesFileGivenAtStartIsReplayed_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("error");
        QTest::newRow("a saved run") << "saved"
                                     << "";
        QTest::newRow("missing") << "missing"
                                 << "Zelvor.   Error.|No se puede leer el fichero ";
        QTest::newRow("damaged") << "damaged"
                                 << "Zelvor.   Error.|Fichero de matrices da\u00f1ado: ";
    }

    void aMatricesFileGivenAtStartIsReplayed()
    {
        QFETCH(QString, kind);
        QFETCH(QString, error);
        QTemporaryDir folder;
        const QString file = folder.filePath("run.amtz");
        QStringList saved;
        // "saved" writes a real run through BSalvarMa; "damaged" writes a single short line;
        // "missing" writes nothing at that path.
        if (kind == "saved") {
            WindowDriver window(TestCorpus::smallStrand());
            window.search("CASA");
            window.search("ASA", "BAceptar2");
            window.form().windows().files().chooseSaveFile = [&](const FileCommands::FileDialog&) { return file; };
            QTest::mouseClick(window.find<QAbstractButton>("BSalvarMa"), Qt::LeftButton);
            for (int i = 0; i < window.hitList()->count(); ++i)
                saved << window.hitList()->item(i)->text();
            QVERIFY(!saved.isEmpty());
        } else if (kind == "damaged") {
            QFile damaged(file);
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write("01SIABC\r\n");
        }

        TestCorpus corpus(TestCorpus::smallStrand());
        MessageLog messages;
        QStringList replayed;
        QString title;
        QTimer guard; // ends the program's loop if the replay never ends
        guard.setSingleShot(true);
        // Exiting with 99 makes the compare against 1 fail instead of leaving the loop hanging.
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(60000);
        // The handler accepts the start dialog and then polls every 10 ms until the replay has
        // either finished or been refused.
        answerNextModal<TFormInicio>([&](TFormInicio* start) {
            start->findChild<QPushButton*>("BAceptar")->click();
            // Once the replay has ended (its lamp lit) or been refused, the window is read and left.
            auto* poll = new QTimer;
            poll->setInterval(10);
            QObject::connect(poll, &QTimer::timeout, [&, poll] {
                TFormZelvor* form = shownMainWindow();
                // The loop waits while no main window is shown yet or its replay is still running.
                if (!form || form->isSearchRunning())
                    return;
                // An unlit lamp with no message means the outcome is not in yet, so polling goes
                // on.
                if (!form->findChild<TALed*>("LedFichero")->value() && messages.entries().isEmpty())
                    return;
                poll->stop();
                poll->deleteLater();
                auto* hits = form->findChild<QListWidget*>("ListBuscar");
                for (int i = 0; i < hits->count(); ++i)
                    replayed << hits->item(i)->text();
                title = form->windowTitle();
                // The close answer is armed before BSalir, so the program leaves and runZelvor
                // returns 1.
                clickOnNextModal<TFormCerrar>("BAceptar");
                form->findChild<QPushButton*>("BSalir")->click();
            });
            poll->start();
        });
        QCOMPARE(runZelvor(*qApp, corpus.folder(), file), 1);
        if (error.isEmpty()) {
            QCOMPARE(messages.entries(), QStringList());
            QCOMPARE(replayed, saved);
            QCOMPARE(title, " Zelvor.      Fichero ...   " + file);
        } else {
            QCOMPARE(messages.entries().size(), 1);
            // On failure the single message starts with the kind's error text followed directly by
            // the file's path, and no hits are listed.
            QVERIFY2(messages.entries().front().startsWith(error + file), qPrintable(messages.entries().front()));
            QVERIFY(replayed.isEmpty());
        }
    }

    // Every activation reads the file again: a corpus filled in the meantime is taken, and the error goes.
    void activationReloads()
    {
        TestCorpus corpus(QByteArray{});
        TFormZelvor form(corpus.folder());
        // The first activation finds the empty file and shows PError.
        form.FormActivate();
        corpus.write(TestCorpus::realStrand());
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&form, &activation);
        // The next activation reads the file again: the strand's length equals the bytes written,
        // PConTora shows it grouped in the display locale, and PError is hidden.
        QCOMPARE(form.model().strand().length(), static_cast<int>(TestCorpus::realStrand().size()));
        QCOMPARE(form.findChild<QLabel*>("PConTora")->text(),
                 LocaleTexts::groupedNumber(form.model().strand().length(), LocaleTexts::displayLocale()));
        QVERIFY(form.findChild<QLabel*>("PError")->isHidden());
    }
};

QTEST_MAIN(StartLeaveTest)
#include "StartLeaveTest.moc"
