// Closes every error box the way a user would, with Return once the box is the active window,
// and logs its text, so a test goes on without blocking and an unexpected error shows in the log.
#pragma once

#include <QMessageBox>
#include <QObject>

class TErrorBoxCloser : public QObject {
    Q_OBJECT

public:
    TErrorBoxCloser();

private:
    static void CloseWhenActive(QMessageBox* Box);
};
