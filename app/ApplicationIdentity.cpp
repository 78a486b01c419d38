#include "app/ApplicationIdentity.h"

#include "app/CommandLine.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QIcon>

namespace {

// The PNGs built into the program, each decoded once here. No icon theme is searched: an
// installed theme holds the same pictures, and its search cost 29 M instructions at start-up,
// a sixth of the one-label Qt window's whole start.
QIcon WindowIcon()
{
    QIcon Icon;
    QDirIterator Files(QStringLiteral(":/icons"), QDir::Files, QDirIterator::Subdirectories);
    while (Files.hasNext())
        Icon.addFile(Files.next());
    return Icon;
}

} // namespace

void SetApplicationIdentity()
{
    QGuiApplication::setApplicationVersion(QString::fromLatin1(ProgramVersion()));
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEL_APPLICATION_ID));
    QGuiApplication::setWindowIcon(WindowIcon());
}
