#include "app/ApplicationIdentity.h"

#include "app/CommandLine.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QIcon>

namespace {

// The PNGs built into the program, for a run from the build tree or an unpacked package,
// where the icon theme does not hold the installed icons.
QIcon BuiltInIcon()
{
    QIcon Icon;
    QDirIterator Sizes(QStringLiteral(":/icons/icons"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (Sizes.hasNext())
        Icon.addFile(Sizes.next() + QStringLiteral("/" QUORVEL_APPLICATION_ID ".png"));
    return Icon;
}

} // namespace

void SetApplicationIdentity()
{
    QGuiApplication::setApplicationVersion(QString::fromLatin1(ProgramVersion()));
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEL_APPLICATION_ID));
    QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(QUORVEL_APPLICATION_ID), BuiltInIcon()));
}
