// The application object: Qt's application plus what the program needs of it: creating the
// main window, running the event loop, and the standard error box that shows every error
// escaping an event handler before the program goes on with the next event.
#pragma once

#include "screen/MemoryReserve.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QString>

#include <exception>
#include <memory>
#include <vector>

class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    void Initialize();

    // The first form created is the main window; the application object owns every form.
    template <typename TForm>
    void CreateForm(TForm*& Reference)
    {
        auto Form = std::make_unique<TForm>();
        Reference = Form.get();
        if (FMainForm == nullptr)
            FMainForm = Form.get();
        FForms.push_back(std::move(Form));
    }

    // Shows the main window and processes events until it is closed.
    void Run();

    // Shows the error box; when memory has run out even for the box, prints the error's message
    // and ends the program with status 1.
    void HandleException(const std::exception& Error) noexcept;
    // The error box: the message, the stop icon and one OK button, modal.
    void ShowException(const std::exception& Error);

    // The program file's name without its directory and extension.
    const QString& Title() const { return FTitle; }

signals:
    // The error box is about to run modally; a receiver may read it and close it.
    void ErrorBoxOpening(QMessageBox* Box);

private:
    // The window the error box belongs to: the active one, else the main window once shown.
    QWidget* ErrorBoxOwner() const;

    QString FTitle;
    QIcon FErrorBoxIcon;
    QPixmap FStopIcon;
    TMemoryReserve FStartRoom;
    QWidget* FMainForm = nullptr;
    std::vector<std::unique_ptr<QWidget>> FForms;
};

extern TApplication* Application;

// The error box's text: the message, with a full stop appended when its last character comes
// after "." in character code order, so "Zero Area." keeps its single stop.
QString ErrorBoxText(const QString& Message);
