// A command that throws (running out of memory) stops with an error box instead of ending the program.

#include "ModalAnswer.h"
#include "ZelvorApplication.h"

#include <QPushButton>
#include <QTest>

#include <new>

class ApplicationTest : public QObject
{
    Q_OBJECT

private slots:
    void aCommandOutOfMemoryStopsWithAnErrorBox()
    {
        QPushButton button("Salvar");
        int clicks = 0;
        connect(&button, &QPushButton::clicked, [&clicks] {
            if (++clicks == 1)
                throw std::bad_alloc();
        });
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));

        MessageLog messages;
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(messages.entries(),
                 QStringList{"Zelvor.   Error.|No hay memoria suficiente para terminar la operación."});

        // The program goes on: the next click is served as usual.
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicks, 2);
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
