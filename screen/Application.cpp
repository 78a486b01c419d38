#include "screen/Application.h"

#include "desktop/ErrorBoxReach.h"

#include <QFileInfo>
#include <QPointer>

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    Application = this;
}

TApplication::~TApplication()
{
    // The forms go first, while Application still refers to this object.
    FForms.clear();
    Application = nullptr;
}

void TApplication::Initialize()
{
    FTitle = QFileInfo(applicationFilePath()).completeBaseName();
    // Drawn now, while memory is there: a box opened because memory ran out would otherwise
    // copy every size of the window icon, up to 256 pixels, and fail in the copy.
    FErrorBoxIcon = QIcon(windowIcon().pixmap(QSize(16, 16)));
}

void TApplication::Run()
{
    if (FMainForm != nullptr)
        FMainForm->show();
    exec();
}

void TApplication::HandleException(const std::exception& Error)
{
    ShowException(Error);
}

void TApplication::ShowException(const std::exception& Error)
{
    // With no window manager nobody reactivates the window that was active before the box, so
    // the box does it itself; the window's focus widget then gets the keyboard focus back.
    const QPointer<QWidget> PreviousWindow = activeWindow();
    const QPointer<QWidget> PreviousFocus = PreviousWindow ? PreviousWindow->focusWidget() : nullptr;

    // A child of the window it reports on, so a window manager keeps the two together (the
    // box is transient for the window, minimised and raised with it) and centres the box over
    // it; with no window shown yet, during creation, the box stands alone centred on the screen.
    // Where the window manager draws the title bar it gives the box no minimise button; Qt's own
    // title bar on Wayland does, and ExecWithinReach brings the box back.
    QMessageBox Box(QMessageBox::Critical, FTitle, ErrorBoxText(QString::fromUtf8(Error.what())), QMessageBox::Ok,
                    ErrorBoxOwner(),
                    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Box.setObjectName(QStringLiteral("ErrorBox"));
    Box.setWindowIcon(FErrorBoxIcon);
    Box.setWindowModality(Qt::ApplicationModal);
    Box.setDefaultButton(QMessageBox::Ok);
    Box.setEscapeButton(QMessageBox::Ok);
    emit ErrorBoxOpening(&Box);
    ExecWithinReach(Box);

    if (PreviousWindow) {
        PreviousWindow->activateWindow();
        if (PreviousFocus)
            PreviousFocus->setFocus(Qt::ActiveWindowFocusReason);
    }
}

QWidget* TApplication::ErrorBoxOwner() const
{
    if (QWidget* Active = activeWindow())
        return Active;
    if (FMainForm != nullptr && FMainForm->isVisible())
        return FMainForm;
    return nullptr;
}

QString ErrorBoxText(const QString& Message)
{
    if (!Message.isEmpty() && Message.back() > u'.')
        return Message + u'.';
    return Message;
}
