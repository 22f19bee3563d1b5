#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QUrl>

#include <functional>

class QLabel;
class TGIFImage;
class THilightLabel;

// The about box: the product, its version and date, the logo (animated when the program's folder carries
// ApliGraf/Logo.gif, still otherwise), a link to the maker's web site and "Textos ...", which opens the window of
// the shipped texts with their licences and attributions (TFormTextos).
class TFormAcercaDe : public QDialog
{
    Q_OBJECT

public:
    static const QString kMakerAddress;

    // `programFolder` is where ApliGraf/Logo.gif is looked for.
    explicit TFormAcercaDe(const QString& programFolder = QCoreApplication::applicationDirPath(),
                           QWidget* parent = nullptr);

    // The animated logo, or null when there was no logo file to play.
    TGIFImage* gifLogo() const { return m_gifLogo; }

    // Hands the maker's address to the desktop; the tests replace it so that no browser starts.
    std::function<void(const QUrl&)> openAddress;
    // Shows a window of the box's own (the texts' window) modally; the tests replace it so that nothing blocks.
    std::function<void(QDialog&)> showModal;

public slots:
    void BTextosClick();

    void BSalirClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTexts();
    void buildLogo(const QString& programFolder);
    void InternetClick();

    QLabel* m_bmpLogo = nullptr;
    TGIFImage* m_gifLogo = nullptr;
    THilightLabel* m_internet = nullptr;
};
