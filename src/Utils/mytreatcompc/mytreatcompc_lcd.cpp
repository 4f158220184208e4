// LCD push-button uploads: the module's pictures (image list, then the
// screensaver picture) and its three fonts. Each area is compared with the
// module first and erased and written only when it differs; nothing is
// written onto flash that was not erased, nor past the end of its area.
#include "mytreatcompc.h"

#include <QDebug>
#include <QtMath>

#include "ModuleObj/qhovizmodule.h"
#include "ParamObj/myparamglobal.h"
#include "ParamObj/qparambacklighthoviz.h"
#include "ParamObj/qparamhoviz.h"
#include "myfontmanager.h"
#include "myoifmanager.h"
#include "mysendhovizimagemanager.h"
#include "oifdbimagesmanager.h"

using E = MyFrameDecEnum;

namespace {

constexpr quint32 kSectorSize = 0x10000;
constexpr quint8 kSectorUnits = 64;
constexpr int kImageRetries = 4;
constexpr int kScreensaverRetries = 2;
constexpr int kFontRetries = 2;
constexpr quint16 kFontHeaderLength = 256;

// The 64 KiB sectors from `base` that `size` bytes cover.
QList<QPair<quint32, quint8>> sectorsFor(quint32 base, int size)
{
    QList<QPair<quint32, quint8>> erases;
    const int count = qMax(1, int((quint32(size) + kSectorSize - 1) / kSectorSize));
    for (int i = 0; i < count; ++i)
        erases.append(qMakePair(base + quint32(i) * kSectorSize, kSectorUnits));
    return erases;
}

bool personalisedScreensaver(QHovizModule *module)
{
    const QParamHoViz *screen = module ? module->getScreenParam() : nullptr;
    return screen && screen->getBacklightParam()->getScreensaverType() == QParamBacklightHoviz::Personalized;
}

} // namespace

void MyTreatComPc::lcdInfo(const QString &text, int step, ComError error)
{
    emit taskInfo(text, m_currentSubTask, step, error);
}

MyTreatComPc::ComError MyTreatComPc::askLcdChecksum(const LcdArea &area)
{
    return AskModuleExtChecksum(m_lcd.module, area.base, quint32(area.bytes.size()));
}

MyTreatComPc::ComError MyTreatComPc::eraseLcdSector(const LcdArea &area, int index)
{
    const QPair<quint32, quint8> &sector = area.erases.at(index);
    return EraseModuleExtMemory(m_lcd.module, sector.first, sector.second);
}

MyTreatComPc::ComError MyTreatComPc::writeLcdBlock(const LcdArea &area, quint32 offset, qint8 retries)
{
    const int block = qMax(1, int(getBufLen()));
    const QByteArray bytes = area.bytes.mid(int(offset), block);
    return WriteModuleExtMemory(m_lcd.module, area.base + offset, quint16(bytes.size()), bytes, retries);
}

bool MyTreatComPc::lcdAreaFits(const LcdArea &area, int areaEnd, const QString &what)
{
    if (areaEnd < 0 || qint64(area.base) + area.bytes.size() <= areaEnd)
        return true;
    lcdInfo(tr("%1 of %2 is %3 bytes, more than the %4 bytes of its memory area")
                .arg(what, m_lcd.module->getModuleDescription(false, false))
                .arg(area.bytes.size())
                .arg(areaEnd - qint64(area.base)),
            m_lcd.step, ErrorAddressOutOfRange);
    return false;
}

// The checksum answer: address and length as asked, then a 16-bit sum
// (8 data bytes) or a CRC-32 (10 data bytes).
bool MyTreatComPc::lcdChecksumMatches(const MyFrameDec &answer, LcdArea &area, bool *failed)
{
    *failed = true;
    const QByteArray d = answer.getData();
    if (answer.getCommand() != E::COCHECKSUMEXT || d.size() < 6) {
        qWarning() << "Size of frame too small" << d.size();
        return false;
    }
    if (d.left(3) != be24(area.base) || d.mid(3, 3) != be24(quint32(area.bytes.size()))) {
        lcdInfo(tr("Data error operation aborted."), m_lcd.step, ErrorTaskData);
        return false;
    }
    if (d.size() != 8 && d.size() != 10) {
        qWarning() << "Unexpected size of frame" << d.size();
        return false;
    }
    *failed = false;
    const QByteArray answered = d.mid(6);
    if (area.checksum.size() != answered.size())
        area.checksum = MySendHovizImageManager::moduleChecksum(area.bytes, answered.size());
    return area.checksum == answered;
}

// ---- images -------------------------------------------------------------

MyTreatComPc::ComError MyTreatComPc::subTask_SendHOVIZlmage(QBaseModule *module, bool force)
{
    const ComError refused = checkSubTaskModule(module, !dynamic_cast<QHovizModule *>(module));
    if (refused != NoError)
        return refused;
    auto *lcd = static_cast<QHovizModule *>(module);
    m_lcd = LcdState();
    m_lcd.module = module;
    m_lcd.force = force;
    OifDbImagesManager images;
    MySendHovizImageManager manager(&images);
    m_lcd.area.bytes = manager.getImageByteArray(lcd, m_convertedPictures);
    m_lcd.area.base = quint32(qMax(0, MySendHovizImageManager::getImageBaseAdress(module)));
    m_lcd.area.erases = sectorsFor(m_lcd.area.base, m_lcd.area.bytes.size());
    const auto own = beginSubTask(SubTaskHoVizImage);
    MyFrameDec frame;
    return startSubTask(SubTaskHoVizImage, sendFrameToModule(E::COREADLOCALADR, module, QByteArray(),
                                                             m_retryDefault.expecting(E::COHELLO), frame));
}

void MyTreatComPc::cb_treat_subTaskHoVizImage(MyFrameDec answer)
{
    const auto own = ownSubTaskSends();
    LcdState &s = m_lcd;
    auto *module = static_cast<QHovizModule *>(s.module);
    const auto fail = [this] { closeSubTaskQueued(TaskError); };
    const bool screensaver = s.step >= 5;
    const qint8 retries = screensaver ? kScreensaverRetries : kImageRetries;
    bool failed = false;
    if (answer.getCommand() == E::CONACK)
        return endOnRefusal(tr("Image upload, step %1").arg(s.step), answer);
    switch (s.step) {
    case 0:
    case 5: {
        if (s.step == 5) {
            if (!personalisedScreensaver(module))
                return closeSubTaskQueued(TaskOk);
            lcdInfo(tr("Checking screensaver image..."), 5);
            OifDbImagesManager images;
            s.area = LcdArea();
            s.area.bytes = MySendHovizImageManager(&images).getScreenSaverByteArray(module);
            if (s.area.bytes.isEmpty()) {
                lcdInfo(tr("Screensaver image not found"), 5, ErrorLocalFile);
                return fail();
            }
            s.area.base = quint32(MySendHovizImageManager::getScreenSaverBaseAdress(module));
            s.area.erases = sectorsFor(s.area.base, s.area.bytes.size());
            if (!lcdAreaFits(s.area, MySendHovizImageManager::getScreenSaverAreaEnd(module), tr("The screensaver image")))
                return fail();
            s.step = 6;
        } else {
            lcdInfo(tr("Checking images..."), 0);
            if (!lcdAreaFits(s.area, MySendHovizImageManager::getImageAreaEnd(module), tr("The image list")))
                return fail();
            s.step = 1;
        }
        if (askLcdChecksum(s.area) != NoError)
            fail();
        return;
    }
    case 1:
    case 6: {
        const bool same = lcdChecksumMatches(answer, s.area, &failed);
        if (failed)
            return fail();
        if (same) {
            if (s.step == 1) {
                s.step = 5;
                invokeStepQueued("cb_treat_subTaskHoVizImage", answer);
            } else {
                closeSubTaskQueued(TaskOk);
            }
            return;
        }
        lcdInfo(screensaver ? tr("Erasing screensaver image...") : tr("Erasing image..."), s.step);
        s.step += 1;
        s.erased = 0;
        // a frame that did not go has no wait: the upload ends
        if (eraseLcdSector(s.area, 0) != NoError)
            fail();
        return;
    }
    case 2:
    case 7:
        if (answer.getCommand() != E::COACKN)
            return fail();
        if (++s.erased < s.area.erases.size()) {
            if (eraseLcdSector(s.area, s.erased) != NoError)
                fail();
            return;
        }
        emit subtask_upDateProcent(0);
        lcdInfo(screensaver ? tr("Writing screensaver image...") : tr("Writing image..."), s.step);
        s.step += 1;
        s.offset = 0;
        if (writeLcdBlock(s.area, 0, retries) != NoError) {
            qWarning() << "Unable to Write Ext Memory";
            fail();
        }
        return;
    case 3:
    case 8: {
        if (answer.getCommand() != E::COACKN)
            return fail();
        const quint32 size = quint32(s.area.bytes.size());
        s.offset = qMin(size, s.offset + qMax<quint32>(1, getBufLen()));
        if (s.offset >= size) {
            s.step += 1;
            if (askLcdChecksum(s.area) != NoError)
                fail();
            return;
        }
        const quint32 block = qMax<quint32>(1, getBufLen());
        emit subtask_upDateProcent(s.offset + block >= size ? 100 : int(quint64(s.offset) * 100 / size));
        if (writeLcdBlock(s.area, s.offset, retries) != NoError)
            fail();
        return;
    }
    case 4:
    case 9: {
        const bool same = lcdChecksumMatches(answer, s.area, &failed);
        if (failed || !same) {
            if (screensaver && !failed)
                lcdInfo(tr("Screensaver error"), 9, ErrorTaskData);
            return fail();
        }
        if (s.step == 4) {
            s.step = 5;
            invokeStepQueued("cb_treat_subTaskHoVizImage", answer);
        } else {
            closeSubTaskQueued(TaskOk);
        }
        return;
    }
    default:
        qDebug() << "case not handled " << s.step;
        fail();
        return;
    }
}

// ---- fonts --------------------------------------------------------------

MyTreatComPc::ComError MyTreatComPc::subTask_SendHOVIZFont(QBaseModule *module, bool force)
{
    const ComError refused = checkSubTaskModule(module, !dynamic_cast<QHovizModule *>(module));
    if (refused != NoError)
        return refused;
    m_lcd = LcdState();
    m_lcd.module = module;
    m_lcd.force = force;
    const auto own = beginSubTask(SubTaskFont);
    MyFrameDec frame;
    const ComError error =
        sendFrameToModule(E::COREADLOCALADR, module, QByteArray(), m_retryDefault.expecting(E::COHELLO), frame);
    if (error != NoError)
        qWarning() << "SendCmdToModule failed" << error;
    return startSubTask(SubTaskFont, error);
}

void MyTreatComPc::cb_treat_subTaskFont(MyFrameDec answer)
{
    const auto own = ownSubTaskSends();
    LcdState &s = m_lcd;
    const auto fail = [this] { closeSubTaskQueued(TaskError); };
    const QBaseModuleDefs::ModuleType type = s.module->getModuleType();
    const quint16 codePage = m_oif ? m_oif->getParamGlobal()->getCodePage() : quint16(1252);
    const quint32 smallBase = quint32(qMax(0, MyFontManager::getFontBaseAddress(type, MyFontManager::Little)));
    if (answer.getCommand() == E::CONACK)
        return endOnRefusal(tr("Font upload, step %1").arg(s.step), answer);
    switch (s.step) {
    case 0:
        s.step = 1;
        if (ReadModuleMemory(s.module, smallBase, kFontHeaderLength, m_retryDefault) != NoError)
            fail();
        return;
    case 1: {
        const QByteArray d = answer.getData();
        if (d.size() < 5) {
            qWarning() << "Size of frame too small" << d.size();
            return fail();
        }
        if (d.left(3) != be24(smallBase) || d.mid(3, 2) != be16(kFontHeaderLength)) {
            lcdInfo(tr("Data error operation aborted."), 1, ErrorTaskData);
            return fail();
        }
        if (d.size() < kFontHeaderLength + 5) {
            qWarning() << "Size of frame too small" << d.size();
            return fail();
        }
        const int loaded = MyFontManager::getCodePageFromText(d.mid(5, kFontHeaderLength));
        if (loaded == int(codePage)) {
            lcdInfo(tr("CP%1 loaded").arg(loaded), 1);
            return closeSubTaskQueued(TaskOk);
        }
        // Every font is loaded and measured before the module's fonts are
        // erased: a missing or oversized file leaves them as they are.
        for (int size = MyFontManager::Little; size <= MyFontManager::Big; ++size) {
            const auto fontSize = MyFontManager::FontSize(size);
            LcdArea font;
            font.bytes = MyFontManager::getFont(codePage, fontSize, type);
            font.base = quint32(qMax(0, MyFontManager::getFontBaseAddress(type, fontSize)));
            if (font.bytes.isEmpty()) {
                lcdInfo(tr("Error font not found"), 1, ErrorLocalFile);
                return fail();
            }
            const int room = MyFontManager::getFontAreaSize(type, fontSize);
            if (font.bytes.size() > room) {
                lcdInfo(tr("Font file %1 is %2 bytes, more than the %3 bytes of its memory area")
                            .arg(MyFontManager::getFontFilename(quint16(MyFontManager::codePageIndex(codePage)),
                                                                fontSize, type))
                            .arg(font.bytes.size())
                            .arg(room),
                        1, ErrorAddressOutOfRange);
                return fail();
            }
            const QHash<int, int> plan = MyFontManager::getFontSectors(type, fontSize);
            QList<int> starts = plan.keys();
            std::sort(starts.begin(), starts.end());
            for (int start : starts)
                s.area.erases.append(qMakePair(quint32(start), quint8(plan.value(start))));
            s.fonts.append(font);
        }
        lcdInfo(tr("Prepare loading CP%1").arg(codePage), 1);
        s.step = 2;
        s.erased = 0;
        if (eraseLcdSector(s.area, 0) != NoError)
            fail();
        return;
    }
    case 2:
        if (answer.getCommand() != E::COACKN)
            return fail();
        if (++s.erased < s.area.erases.size()) {
            if (eraseLcdSector(s.area, s.erased) != NoError)
                fail();
            return;
        }
        s.step = 3;
        s.font = 0;
        invokeStepQueued("cb_treat_subTaskFont", answer);
        return;
    case 3: {
        static const char *const texts[] = {QT_TR_NOOP("Writing little font..."), QT_TR_NOOP("Writing medium font..."),
                                            QT_TR_NOOP("Writing big font...")};
        if (s.font >= s.fonts.size())
            return closeSubTaskQueued(TaskOk);
        s.step = 4;
        s.offset = 0;
        emit subtask_upDateProcent(0);
        lcdInfo(tr(texts[s.font]), 3);
        if (writeLcdBlock(s.fonts.at(s.font), 0, kFontRetries) != NoError)
            fail();
        return;
    }
    case 4: {
        if (answer.getCommand() != E::COACKN)
            return fail();
        const LcdArea &font = s.fonts.at(s.font);
        const quint32 size = quint32(font.bytes.size());
        s.offset = qMin(size, s.offset + qMax<quint32>(1, getBufLen()));
        if (s.offset < size) {
            emit subtask_upDateProcent(int(quint64(s.offset) * 100 / size));
            if (writeLcdBlock(font, s.offset, kFontRetries) != NoError)
                fail();
            return;
        }
        ++s.font;
        s.step = 3;
        emit subtask_upDateProcent(100);
        invokeStepQueued("cb_treat_subTaskFont", answer);
        return;
    }
    default:
        qDebug() << "case not handled " << s.step;
        fail();
        return;
    }
}
