#!/usr/bin/env python3
"""Writes the images of the main window and its start-up: the
program icons under ":/PrgIcons/", the module icons of the add-module menu
under ":/Icons/", the program icon ":/Icons/ovicon" and the splash picture
":/Images/splashLogoWhite" and the colour wheel ":/Images/colorWheel", with the resource file resources/shell.qrc.

Each icon is a 32 x 32 pictogram of scripts/pictograms.py, written also as
SVG under resources/pictograms/. Only the standard library is used. Run from
the repository root; the outputs are committed:
    python3 scripts/gen_shell_resources.py
"""
import colorsys
import math
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pictograms  # noqa: E402
from pictogram import Picture  # noqa: E402
from pngfile import write_png  # noqa: E402

OUT = os.path.join("resources", "shell")
SVG = os.path.join("resources", "pictograms")
SIZE = 32
ICONS = [
    ":/Icons/AmpliIcoOff",
    ":/Icons/AmpliIcoOn",
    ":/Icons/B1IcoOff",
    ":/Icons/B2IcoOff",
    ":/Icons/B4IcoOff",
    ":/Icons/B6IcoOff",
    ":/Icons/DaliIco",
    ":/Icons/DimIco000",
    ":/Icons/Display",
    ":/Icons/DmxModuleIco",
    ":/Icons/EditCle",
    ":/Icons/FanOff",
    ":/Icons/FoyIcoOff",
    ":/Icons/FoykIcoUp",
    ":/Icons/HoVizIcoOff",
    ":/Icons/HoVizTemp",
    # the LCD push buttons' tiles, by what each shows
    ":/Icons/HoVizIcoOn",
    ":/Icons/HoVizSound",
    ":/Icons/HoVizClock",
    ":/Icons/HoVizFan",
    ":/Icons/JemvotOutOff",
    ":/Icons/JemvotOutOn",
    ":/Icons/JemvotSound",
    ":/Icons/JemvotClock",
    ":/Icons/JemvotFan",
    ":/Icons/In10VIco",
    ":/Icons/InputIco",
    ":/Icons/InterfaceTitleIco",
    ":/Icons/IrEmit",
    ":/Icons/IrIcoOff",
    ":/Icons/NoXRed",
    ":/Icons/JemvotTemp",
    ":/Icons/Jyw01IcoOn",
    ":/Icons/Kew04IcoOff",
    ":/Icons/Kew08Off",
    ":/Icons/Kew20IcoOff",
    ":/Icons/Kusavenoa01",
    ":/Icons/ModBus3Ico",
    ":/Icons/OKVO0xInputIco",
    ":/Icons/OQafIcoOff",
    ":/Icons/OWejOff",
    ":/Icons/Obryx01",
    ":/Icons/Ofumz04IcoOff",
    ":/Icons/Ofumz06IcoOff",
    ":/Icons/Okyz01",
    ":/Icons/Okyz02",
    ":/Icons/OpyvLux",
    ":/Icons/Out10VIco000",
    ":/Icons/OutputIco",
    ":/Icons/Oyok01InOff",
    ":/Icons/Oyok02InOff",
    ":/Icons/Oyok04InOff",
    ":/Icons/Oyok06InOff",
    ":/Icons/Oyuk0xIco",
    ":/Icons/RSBusIco",
    ":/Icons/RazaDazoIco",
    ":/Icons/RgbwModuleOnIco",
    ":/Icons/RuzIcoOff",
    ":/Icons/SensorTitleIco",
    ":/Icons/ShutterMid",
    ":/Icons/GroupStationIco",
    ":/Icons/StationIco",
    ":/Icons/T1Ico",
    ":/Icons/T2Ico",
    ":/Icons/TempSensorTitleIco",
    ":/Icons/TorBipOff",
    ":/Icons/TorMonOff",
    ":/Icons/TriElecAIco",
    ":/Icons/Vur1IcoOff",
    ":/Icons/Vur2IcoOff",
    ":/Icons/Vur4IcoOff",
    ":/Icons/Warning",
    ":/Icons/WyzIcoUp",
    ":/Icons/WyzjoIcoUp",
    ":/Icons/Zev2ButOff",
    ":/Icons/Zev4ButOff",
    ":/Icons/Zev6ButOff",
    ":/Icons/Ziq1Off",
    ":/Icons/Ziq2Off",
    ":/Icons/Ziq4Off",
    ":/Icons/YesVGreen",
    ":/Icons/diicon",
    # the table of versions' column headers
    ":/Icons/Ohuv02",
    ":/Icons/DefaultIco",
    # the analog function chart's "Delete section"
    ":/Icons/Delete",
    ":/PrgIcons/OifFileIco",
    ":/PrgIcons/AddIco",
    ":/PrgIcons/AddressBook",
    ":/PrgIcons/BookmarkAddIco",
    ":/PrgIcons/BusScanIco",
    ":/PrgIcons/CameraIco",
    ":/PrgIcons/Changelog",
    ":/PrgIcons/ClockIco",
    ":/PrgIcons/ConnectOffIco",
    ":/PrgIcons/ConnectOnIco",
    ":/PrgIcons/ConnectRetryIco",
    ":/PrgIcons/CopyPng",
    ":/PrgIcons/CutPng",
    ":/PrgIcons/DelIco",
    ":/PrgIcons/EarthTangoIco",
    ":/PrgIcons/ExitTangoIco",
    ":/PrgIcons/FeldquinIco",
    ":/PrgIcons/HelpIco",
    ":/PrgIcons/HoldActionOffIco",
    ":/PrgIcons/HoldActionOnIco",
    ":/PrgIcons/ModuleMgmt",
    ":/PrgIcons/MonitoringIco",
    ":/PrgIcons/NewTangoIco",
    ":/PrgIcons/NextPng",
    ":/PrgIcons/OhuvReadIco",
    ":/PrgIcons/OhuvWriteIco",
    ":/PrgIcons/OpenTangoIco",
    ":/PrgIcons/PcActiveOffIco",
    ":/PrgIcons/PcActiveOnIco",
    ":/PrgIcons/PlayPng",
    ":/PrgIcons/PreviousPng",
    ":/PrgIcons/PropTangoIco",
    ":/PrgIcons/RadioIco",
    ":/PrgIcons/RefreshIco",
    ":/PrgIcons/RefreshYellow",
    ":/PrgIcons/SaveAsTangoIco",
    ":/PrgIcons/SaveTangoIco",
    ":/PrgIcons/SdCard",
    ":/PrgIcons/Simul2Ico",
    ":/PrgIcons/SimulLogIco",
    ":/PrgIcons/StopPng",
    ":/PrgIcons/TempLogIco",
    ":/PrgIcons/ThermometerCold",
    ":/PrgIcons/ThermometerHot",
    ":/PrgIcons/TransformIco",
    ":/PrgIcons/VoiceIco",
    ":/PrgIcons/Warning",
    # named by the trees, the dialogs and the IOs' states
    ":/Icons/AmbIco",
    ":/Icons/B1IcoOn",
    ":/Icons/B2IcoOn",
    ":/Icons/B4IcoOn",
    ":/Icons/B6IcoOn",
    ":/Icons/ConditionIco",
    ":/Icons/CoolMaster",
    ":/Icons/DaliOffIco",
    ":/Icons/DaliOnIco",
    ":/Icons/DimIco100",
    ":/Icons/DmxOffIco",
    ":/Icons/DmxOnIco",
    ":/Icons/Edit",
    ":/Icons/EtageSelectedIco",
    ":/Icons/FanCoolSpeed1",
    ":/Icons/FanCoolSpeed2",
    ":/Icons/FanCoolSpeed3",
    ":/Icons/FanHeatSpeed1",
    ":/Icons/FanHeatSpeed2",
    ":/Icons/FanHeatSpeed3",
    ":/Icons/FollowerIco",
    ":/Icons/FoyIcoOn",
    ":/Icons/FoykIcoDown",
    ":/Icons/GsmIco",
    ":/Icons/GsmOut",
    ":/Icons/HoViz",
    ":/Icons/HorlIco",
    ":/Icons/InAnalogIco",
    ":/Icons/InPercentIco",
    ":/Icons/InterfaceModbusIco",
    ":/Icons/IrIcoOn",
    ":/Icons/Jemvot",
    ":/Icons/JemvotInOff",
    ":/Icons/JemvotInOn",
    ":/Icons/Kew04IcoOn",
    ":/Icons/Kew08On",
    ":/Icons/Kew20IcoOn",
    ":/Icons/LedIcoOff",
    ":/Icons/LedIcoOn",
    ":/Icons/LedTitleIco",
    ":/Icons/MaisonIco",
    ":/Icons/MemoDMXOffIco",
    ":/Icons/MemoDMXOnIco",
    ":/Icons/MemoDaliHwOffIco",
    ":/Icons/MemoDaliHwOnIco",
    ":/Icons/MemoDaliOffIco",
    ":/Icons/MemoDaliOnIco",
    ":/Icons/MemoDimOffIco",
    ":/Icons/MemoDimOnIco",
    ":/Icons/MemoFollowOffIco",
    ":/Icons/MemoFollowOnIco",
    ":/Icons/MemoOffIco",
    ":/Icons/MemoOnIco",
    ":/Icons/MemoRGBWOffIco",
    ":/Icons/MemoRGBWOnIco",
    ":/Icons/MemoSoundOffIco",
    ":/Icons/MemoSoundOnIco",
    ":/Icons/MemoWyzOffIco",
    ":/Icons/MemoWyzOnIco",
    ":/Icons/MenuMaison",
    ":/Icons/ModBusIco",
    ":/Icons/MoonIco",
    ":/Icons/NotifIco",
    ":/Icons/NotifTitleIco",
    ":/Icons/OKVO0xInputIcoOn",
    ":/Icons/OKVO0xOutputIcoOff",
    ":/Icons/OKVO0xOutputIcoOn",
    ":/Icons/OQafIcoOn",
    ":/Icons/OWejOn",
    ":/Icons/Ofoyl01",
    ":/Icons/Ofumz04IcoOn",
    ":/Icons/Ofumz06IcoOn",
    ":/Icons/Ohoz",
    ":/Icons/OhozOffIco",
    ":/Icons/OhozOnIco",
    ":/Icons/Ohuv02AccessOn",
    ":/Icons/Ohuv02KewOn",
    ":/Icons/Ohuv02KujOn",
    ":/Icons/Ohuv02LedOff",
    ":/Icons/Ohuv02LedOn",
    ":/Icons/Ohuv02Out10v100",
    ":/Icons/Ohuv02OxjOff",
    ":/Icons/Ohuv02OxjOn",
    ":/Icons/Ohuv02WyzDown",
    ":/Icons/Okvo05GestureIco",
    ":/Icons/Okvo05HumidityIco",
    ":/Icons/Okvo05VideoIco",
    ":/Icons/Okvo05VideoIcoOn",
    ":/Icons/OkvoVidOutput",
    ":/Icons/Okyz02Co2",
    ":/Icons/OkyzHum",
    ":/Icons/OkyzLux",
    ":/Icons/OkyzPre",
    ":/Icons/OnChangeIco",
    ":/Icons/Out10VIco100",
    ":/Icons/Oxw01Dim000",
    ":/Icons/Oxw01Dim100",
    ":/Icons/Oyok01InOn",
    ":/Icons/Oyok02InOn",
    ":/Icons/Oyok04InOn",
    ":/Icons/Oyok06InOn",
    ":/Icons/OyokTemp",
    ":/Icons/Oyuk0xAlertIco",
    ":/Icons/OzqSpeed1",
    ":/Icons/OzqSpeed2",
    ":/Icons/OzqSpeed3",
    ":/Icons/PeriodicIco",
    ":/Icons/PeriodicIcoOn",
    ":/Icons/PieceSelectedIco",
    ":/Icons/PulseIco",
    ":/Icons/Qol02Ico",
    ":/Icons/Qol03Ico",
    ":/Icons/RgbwOutOffIco",
    ":/Icons/RgbwOutOnIco",
    ":/Icons/RtdDeflecteurIco",
    ":/Icons/RtdModuleIco",
    ":/Icons/RtdSensorIco",
    ":/Icons/RuzIcoOn",
    ":/Icons/SceneIco",
    ":/Icons/SearchLoupe",
    ":/Icons/SettingsRougeIco",
    ":/Icons/SettingsVertIco",
    ":/Icons/SimulOffIco",
    ":/Icons/SimulOnIco",
    ":/Icons/StartupHorlIco",
    ":/Icons/SunIco",
    ":/Icons/SunRiseIco",
    ":/Icons/SunSetIco",
    ":/Icons/TKVOIrIco",
    ":/Icons/TKVOSensorIco",
    ":/Icons/TextInIco",
    ":/Icons/TextOutIco",
    ":/Icons/TorBipOn",
    ":/Icons/TorMonOn",
    ":/Icons/TorMonTempoOff",
    ":/Icons/TorMonTempoOn",
    ":/Icons/VarIcoOff",
    ":/Icons/VarIcoOn",
    ":/Icons/VarSysIco",
    ":/Icons/Vur1IcoOn",
    ":/Icons/Vur2IcoOn",
    ":/Icons/Vur4IcoOn",
    ":/Icons/WyzIcoOff",
    ":/Icons/WyzjoIcoDown",
    ":/Icons/Zev2ButOn",
    ":/Icons/Zev2LedOff",
    ":/Icons/Zev2LedOn",
    ":/Icons/Zev4ButOn",
    ":/Icons/Zev4LedOff",
    ":/Icons/Zev4LedOn",
    ":/Icons/Zev6ButOn",
    ":/Icons/Zev6LedOff",
    ":/Icons/Zev6LedOn",
    ":/Icons/Ziq1ButOn",
    ":/Icons/Ziq1LedOn",
    ":/Icons/Ziq2ButOn",
    ":/Icons/Ziq2LedOn",
    ":/Icons/Ziq4ButOn",
    ":/Icons/Ziq4LedOn",
    ":/Icons/ZoneIco",
    ":/Icons/ZoneIcoMenu",
    ":/Icons/screenLockOffIco",
    ":/Icons/screenLockOnIco",
    ":/PrgIcons/QuestionIco",
    ":/PrgIcons/SearchTangoIco",
]


def icon(path, name):
    if name == "ovicon":  # the program's own icon, as the desktop shows it
        shutil.copyfile(os.path.join("resources", "desktop", "icons", "32", "brisalto.png"), path)
        return
    pictograms.draw(name).write(path, SIZE, svg_path=os.path.join(SVG, name + ".svg"))


def splash(path):
    # The program's house on its bus line above a white band that leaves room
    # for the start-up messages.
    pic = Picture(48, 27)
    pic.rect(0, 0, 48, 18, 0, fill=(0x1F, 0x6F, 0x8B))
    logo = pictograms.Sub(pic, 15, 0.5, 0.75)
    pictograms.house(logo)
    pic.line([(4, 16), (44, 16)], (0xF2, 0xA5, 0x41), 1.2)
    for x in (10, 24, 38):
        pic.line([(x, 16), (x, 14)], (0xF2, 0xA5, 0x41), 0.8)
    pic.write(path, 480, 270, background=(0xFF, 0xFF, 0xFF))


def colour_wheel(path, size=192):
    # An HSV wheel: hue by angle (0, pure red, to the right of the centre,
    # rising anticlockwise), saturation by radius, full value; black outside.
    # The outer band is fully saturated, so pure colours can be picked.
    c = size // 2
    radius = c - 2

    def pixel(x, y):
        dx, dy = x - c, c - y
        d = math.hypot(dx, dy)
        if d > radius:
            return (0, 0, 0)
        hue = (math.degrees(math.atan2(dy, dx)) % 360.0) / 360.0
        sat = min(1.0, d / (radius * 0.85))
        return tuple(int(round(v * 255)) for v in colorsys.hsv_to_rgb(hue, sat, 1.0))

    write_png(path, [[pixel(x, y) for x in range(size)] for y in range(size)])


def main():
    os.makedirs(OUT, exist_ok=True)
    os.makedirs(SVG, exist_ok=True)
    lines = ['<RCC>']
    groups = {}
    for res in ICONS:
        prefix, name = res[2:].split("/")
        groups.setdefault(prefix, []).append(name)
    groups.setdefault("Icons", []).append("ovicon")
    for prefix in sorted(groups):
        lines.append('    <qresource prefix="/%s">' % prefix)
        for name in sorted(set(groups[prefix])):
            fname = "%s_%s.png" % (prefix.lower(), name.lower())
            icon(os.path.join(OUT, fname), name)
            lines.append('        <file alias="%s">shell/%s</file>' % (name, fname))
        lines.append('    </qresource>')
    splash(os.path.join(OUT, "splashlogowhite.png"))
    lines.append('    <qresource prefix="/Images">')
    lines.append('        <file alias="splashLogoWhite">shell/splashlogowhite.png</file>')
    colour_wheel(os.path.join(OUT, "colorwheel.png"))
    lines.append('        <file alias="colorWheel">shell/colorwheel.png</file>')
    lines.append('    </qresource>')
    lines.append('</RCC>')
    with open(os.path.join("resources", "shell.qrc"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
