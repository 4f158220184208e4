// The firmware folder as the updater lists it: whatever names its files
// have, the firmware and change log chosen for a model are files of the
// folder that match the model, and the choice is a newest one: taking away a
// file that was not chosen does not change it.
#include "fuzzsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include "utils.h"

using namespace FuzzSupport;

namespace {

// Up to eight file names, one a line; characters a file name cannot hold
// are dropped.
QStringList namesOf(const QByteArray &bytes)
{
    QStringList names;
    for (const QByteArray &line : bytes.split('\n')) {
        QString name = QString::fromLatin1(line).remove(QLatin1Char('/')).remove(QChar(0)).left(96);
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || names.contains(name))
            continue;
        names.append(name);
        if (names.size() == 8)
            break;
    }
    return names;
}

void checkChoice(const QString &dir, const QStringList &names, const QString &chosen, const QString &pattern,
                 const std::function<QString()> &choose, const char *what)
{
    if (chosen.isEmpty())
        return;
    const QString name = QFileInfo(chosen).fileName();
    if (QFileInfo(chosen).absolutePath() != QDir(dir).absolutePath() || !names.contains(name)
        || !QDir::match(pattern, name))
        fail(what, chosen.toUtf8());
    for (const QString &other : names) {
        if (other == name || !QDir::match(pattern, other))
            continue;
        QFile::rename(dir + QLatin1Char('/') + other, dir + QStringLiteral("/../") + other);
        const QString again = choose();
        QFile::rename(dir + QStringLiteral("/../") + other, dir + QLatin1Char('/') + other);
        if (again != chosen)
            fail("taking away a file that was not chosen changes the choice", name.toUtf8(), other.toUtf8());
    }
}

void test(const uint8_t *data, size_t size)
{
    const QStringList names = namesOf(bytesOf(data, size));
    QTemporaryDir root;
    const QString dir = root.path() + QStringLiteral("/firmware");
    QDir().mkpath(dir);
    for (const QString &name : names) {
        QFile file(dir + QLatin1Char('/') + name);
        if (!file.open(QIODevice::WriteOnly))
            return;
    }
    QVersionNumber version;
    const auto firmware = [&] {
        return Utils::findLatestFile(dir, QStringLiteral("OHUV04"), QStringLiteral(".hex"), &version);
    };
    checkChoice(dir, names, firmware(), QStringLiteral("OHUV04*.hex"), firmware,
                "the firmware chosen is no file of the model");
    const auto changelog = [&] { return Utils::findChangelog(dir, QStringLiteral("OHUV04")); };
    checkChoice(dir, names, changelog(), QStringLiteral("changelog-OHUV04*"), changelog,
                "the change log chosen is no file of the model");
}

QList<QByteArray> seeds()
{
    return {
        "OHUV04-1.9.0.hex\nOHUV04-1.10.0.hex\nOHUV03-2.0.0.hex\nchangelog-OHUV04-1.9.0.txt\n"
        "changelog-OHUV04-1.10.0.txt\n",
        "OHUV04.hex\nOHUV04-.hex\nOHUV04-99999999999.1.hex\nchangelog-OHUV04\nchangelog-OHUV04-1.2.3-beta.md\n",
        "ohuv04-3.0.hex\nOHUV04-2.0.0.HEX\nOHUV04-1.0.0.hex\nchangelog-ohuv04-9.txt\n",
    };
}

} // namespace

BRISALTO_FUZZ_TARGET(seeds, test)
