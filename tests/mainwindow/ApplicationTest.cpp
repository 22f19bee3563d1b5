// A command that throws (running out of memory) stops with an error box instead of ending the program.

#include "mainwindow/ZelvorApplication.h"
#include "tests/mainwindow/ModalAnswer.h"

#include <QEvent>
#include <QTest>

#include <new>

namespace {

// A command whose handler throws the first time it runs, as one that runs out of memory would.
class FailingCommand : public QObject
{
public:
    int runs = 0;

    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        if (++runs == 1)
            throw std::bad_alloc();
        return true;
    }
};

} // namespace

class ApplicationTest : public QObject
{
    Q_OBJECT

private slots:
    void aCommandOutOfMemoryStopsWithAnErrorBox()
    {
        FailingCommand command;
        MessageLog messages;
        QEvent run(QEvent::User);
        QVERIFY(!QCoreApplication::sendEvent(&command, &run));
        QCOMPARE(messages.entries(),
                 QStringList{"Zelvor.   Error.|No hay memoria suficiente para terminar la operación."});

        // The program goes on: the next command is served as usual.
        QVERIFY(QCoreApplication::sendEvent(&command, &run));
        QCOMPARE(command.runs, 2);
        QCOMPARE(messages.entries().size(), 1);
    }
};

int main(int argc, char** argv)
{
    ZelvorApplication application(argc, argv);
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ApplicationTest.moc"
