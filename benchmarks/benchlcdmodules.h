#ifndef BENCHLCDMODULES_H
#define BENCHLCDMODULES_H

// LCD push-buttons for the send benchmarks: modules of the installation,
// each with the same pictures (as on most installations) from a real images
// database, each simulated behind the master with old contents in its flash,
// so that its pictures and fonts are erased and written; the fonts are those
// shipped with the program. What the modules hold afterwards is checked.
#include <QColor>
#include <QDir>
#include <QTemporaryDir>

#include "../tests/OHOVIZ/hovizimagedb.h"
#include "IoObj/qhovizoutio.h"
#include "ModuleObj/qhovizmodule.h"
#include "mastertoolfixture.h"
#include "myfontmanager.h"
#include "mysendhovizimagemanager.h"
#include "oifdbimagesmanager.h"
#include "simlcdmodule.h"

class BenchLcdModules {
public:
    static constexpr quint32 kFirstSerial = 50000; // past the benchmark installation's numbers
    static constexpr int kDefaultPictures = 12;

    BenchLcdModules()
    {
        QDir().mkpath(m_bundled.filePath(QStringLiteral("font")));
        QDir shipped(QStringLiteral(BRISALTO_SOURCE_DIR "/resources/font"));
        for (const QString &name : shipped.entryList(QDir::Files))
            QFile::copy(shipped.filePath(name), m_bundled.filePath(QStringLiteral("font/") + name));
        QIniSettings::setBundledDataPathOverride(m_bundled.path());
    }
    ~BenchLcdModules() { QIniSettings::setBundledDataPathOverride(QString()); }

    // `count` LCD push-buttons more, then every LCD push-button of the
    // installation, showing `pictures` pictures of 96 x 64, two a button;
    // false when the installation refuses one.
    bool add(MasterToolFixture &f, int count, int pictures = kDefaultPictures)
    {
        for (int i = 0; i < pictures; ++i)
            m_keys << m_db.add(QStringLiteral("picture%1.bmp").arg(i), QSize(96, 64),
                               QColor::fromHsv(i * 29 % 360, 200, 200));
        for (int i = 0; i < count; ++i)
            if (!f.addModule(QBaseModuleDefs::TypeOhoviz01, kFirstSerial + quint32(i), QVersionNumber(2, 0)))
                return false;
        for (QBaseModule *base : f.oif->getModuleList()) {
            auto *m = dynamic_cast<QHovizModule *>(base);
            if (!m)
                continue;
            showPictures(m);
            modules << m;
            sims << static_cast<SimLcdModule *>(
                f.master->addModule(new SimLcdModule(m->getSerial(), int(m->getModuleType()))));
            OifDbImagesManager images;
            m_pictures << MySendHovizImageManager(&images).getImageByteArray(m);
        }
        f.oif->setModified(false);
        return true;
    }

    int pictureBytes() const { return m_pictures.isEmpty() ? 0 : m_pictures.first().size(); }

    // What a module does not hold of its pictures and fonts, or wrote onto
    // flash it had not erased; empty when every module is as it must be.
    QStringList wrongContents(quint16 codePage)
    {
        QStringList wrong;
        for (int i = 0; i < sims.size(); ++i) {
            SimLcdModule *sim = sims.at(i);
            const QByteArray &flash = sim->flash();
            const QByteArray &pictures = m_pictures.at(i);
            const int base = MySendHovizImageManager::getImageBaseAdress(modules.at(i));
            if (pictures.isEmpty() || flash.mid(base, pictures.size()) != pictures)
                wrong << QStringLiteral("pictures of module %1").arg(i);
            const QBaseModuleDefs::ModuleType type = modules.at(i)->getModuleType();
            for (int size = MyFontManager::Little; size <= MyFontManager::Big; ++size) {
                const auto fontSize = MyFontManager::FontSize(size);
                const QByteArray font = MyFontManager::getFont(codePage, fontSize, type);
                const int at = MyFontManager::getFontBaseAddress(type, fontSize);
                if (font.isEmpty() || flash.mid(at, font.size()) != font)
                    wrong << QStringLiteral("font %1 of module %2").arg(size).arg(i);
            }
            if (!sim->unerasedWrites().isEmpty())
                wrong << QStringLiteral("writes onto flash not erased in module %1").arg(i);
        }
        return wrong;
    }

    QList<QHovizModule *> modules;
    QList<SimLcdModule *> sims; // owned by the simulated master

private:
    void showPictures(QHovizModule *m)
    {
        const int pictures = m_keys.size();
        for (int k = 0; k < QHovizModule::kKeyCount; ++k) {
            auto *io = static_cast<QHovizOutIo *>(m->getOutputIo(k));
            const bool shown = 2 * k < pictures;
            io->setHovizOutType(shown ? QHovizOutIo::OutPictures : QHovizOutIo::OutNone);
            if (shown) {
                io->setDbImageId1(m_keys.at(2 * k));
                io->setDbImageId2(m_keys.at(qMin(2 * k + 1, pictures - 1)));
            }
        }
    }

    QTemporaryDir m_bundled;
    HovizImageDb m_db;
    QList<quint32> m_keys;
    QList<QByteArray> m_pictures; // what each module must hold
};

#endif // BENCHLCDMODULES_H
