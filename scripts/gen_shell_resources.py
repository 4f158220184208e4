#!/usr/bin/env python3
"""Writes the placeholder images of the main window and its start-up: the
program icons under ":/PrgIcons/", the module icons of the add-module menu
under ":/Icons/", the program icon ":/Icons/ovicon" and the splash picture
":/Images/splashLogoWhite" and the colour wheel ":/Images/colorWheel", with the resource file resources/shell.qrc.

The real artwork is not part of this tree. Each icon is a 32 x 32 flat colour
taken from its name, with a frame; an "On" image is lighter than its "Off"
twin, so checked actions look different. Only the standard library is used.
Run from the repository root; the outputs are committed:
    python3 scripts/gen_shell_resources.py
"""
import colorsys
import math
import os
import struct
import zlib

OUT = os.path.join("resources", "shell")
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
]


def png(path, width, height, pixel):
    raw = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def colour(name):
    h = zlib.crc32(name.encode())
    base = [(h >> s) & 0xFF for s in (0, 8, 16)]
    base = [64 + c // 2 for c in base]
    if "On" in name and "Off" not in name:
        base = [min(255, c + 60) for c in base]
    return base


def icon(path, name):
    fill = colour(name)
    frame = [c // 3 for c in fill]
    png(path, 32, 32, lambda x, y: frame if x in (0, 31) or y in (0, 31) else fill)


def splash(path):
    # White with a blue band, large enough for the start-up messages.
    png(path, 480, 270, lambda x, y: (30, 80, 160) if 40 <= y < 70 else (255, 255, 255))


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

    png(path, size, size, pixel)


def main():
    os.makedirs(OUT, exist_ok=True)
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
