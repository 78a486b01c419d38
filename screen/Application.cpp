#include "screen/Application.h"

#include "desktop/ErrorBoxReach.h"
#include "screen/DisplayMemory.h"

#include <QFileInfo>
#include <QPointer>
#include <QStyle>

#include <cstdio>
#include <cstdlib>
#include <new>

TApplication* Application = nullptr;

// The larger of what an error box takes when it opens before the window, with its own window,
// fonts and icons (about 1 MiB of address space, measured under Xvfb), and the window's picture
// (1.5 MB: 792 x 477 pixels of 4 bytes), rounded up.
constexpr std::size_t StartRoom = 2 << 20;

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv), FStartRoom(StartRoom)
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
    KeepDisplayMemory();
    // Drawn now, while memory is there: a box opened because memory ran out would otherwise
    // copy every size of the window icon, up to 256 pixels, and fail in the copy.
    FErrorBoxIcon = QIcon(windowIcon().pixmap(QSize(16, 16)));
    // The stop icon too: a box built with Qt's own stop icon loads it through the icon theme,
    // and that load crashes, where it should fail, once memory has run out.
    const int StopIconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    FStopIcon = style()->standardIcon(QStyle::SP_MessageBoxCritical)
                    .pixmap(QSize(StopIconSize, StopIconSize), devicePixelRatio());
}

void TApplication::Run()
{
    // Without room for its picture Qt shows the window unpainted, and says so only on stderr.
    FStartRoom.Release();
    if (FMainForm != nullptr)
        FMainForm->show();
    exec();
}

void TApplication::HandleException(const std::exception& Error) noexcept
{
    // The box may report that memory has run out: the room set aside is the box's.
    FStartRoom.Release();
    try {
        ShowException(Error);
    } catch (const std::bad_alloc&) {
        // Not even the error box could be built: the user still reads the error, in one line,
        // and the program ends as it must then, failed.
        std::fprintf(stderr, "%s\n", Error.what());
        std::_Exit(1);
    }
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
    QMessageBox Box(QMessageBox::NoIcon, FTitle, ErrorBoxText(QString::fromUtf8(Error.what())), QMessageBox::Ok,
                    ErrorBoxOwner(),
                    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Box.setObjectName(QStringLiteral("ErrorBox"));
    Box.setIconPixmap(FStopIcon);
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
