#!/bin/bash
# install_test.sh CHECK BUILD_FOLDER APP_ID DATA_FOLDER_PROBE
# One check of the installed program; exits 0 passed, 1 failed, 77 skipped.
set -euo pipefail

check=$1
build=$2
app_id=$3
probe=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
skip() {
    echo "SKIP: $*"
    exit 77
}
# install_into DESTDIR PREFIX
install_into() {
    DESTDIR=$1 cmake --install "$build" --prefix "$2" >"$work/install.log" || {
        cat "$work/install.log" >&2
        fail "cmake --install failed"
    }
}
# Every installed file, relative to the root, sorted.
files_under() {
    (cd "$1" && find . -type f -o -type l | sed 's|^\./||' | sort)
}

case $check in
tree)
    prefix="/opt/My Renamer"
    root="$work/dest dir$prefix"
    install_into "$work/dest dir" "$prefix"
    for file in bin/renamer share/renamer/Help.rtf share/renamer/banner.html \
        "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
        share/man/man1/renamer.1.gz share/bash-completion/completions/renamer \
        "share/icons/hicolor/scalable/apps/$app_id.svg" "share/icons/hicolor/48x48/apps/$app_id.png" \
        "share/kio/servicemenus/$app_id.desktop" "share/file-manager/actions/$app_id.desktop" \
        "share/nemo/actions/$app_id.nemo_action"; do
        [ -f "$root/$file" ] || fail "$file is not installed"
    done
    [ ! -e "$root/bin/Help.rtf" ] || fail "data lies in bin/"

    version=$("$root/bin/renamer" --version) || fail "the installed program did not print its version"
    [[ $version =~ ^.+\ [0-9]+\.[0-9]+$ ]] || fail "unexpected version text: $version"

    # The installed program reads a photo's date taken through its installed
    # metadata module: a photo taken in 2024 goes before one without a date,
    # which takes its modification time (now).
    mkdir "$work/photos"
    python3 - "$work/photos" <<'PY'
import os, struct, sys
jpeg = bytes.fromhex(
    "ffd8ffe000104a46494600010100000100010000ffdb004300100b0c0e0c0a100e0d0e1211101318281a181616183123251d283a333d3c"
    "3933383740485c4e404457453738506d51575f626768673e4d71797064785c656763ffc0000b080002000201011100ffc4001400010000"
    "0000000000000000000000000001ffc40014100100000000000000000000000000000000ffda0008010100003f001fffd9")
entry = lambda tag, typ, n, value: struct.pack("<HHI", tag, typ, n) + value
tiff = (b"II*\x00" + struct.pack("<I", 8) + struct.pack("<H", 1) + entry(0x8769, 4, 1, struct.pack("<I", 26))
        + struct.pack("<I", 0) + struct.pack("<H", 1) + entry(0x9003, 2, 20, struct.pack("<I", 44))
        + struct.pack("<I", 0) + b"2024:07:01 10:00:00\x00")
body = b"Exif\x00\x00" + tiff
with open(os.path.join(sys.argv[1], "b.jpg"), "wb") as f:
    f.write(jpeg[:2] + b"\xff\xe1" + struct.pack(">H", len(body) + 2) + body + jpeg[2:])
open(os.path.join(sys.argv[1], "a.jpg"), "wb").write(jpeg)
PY
    order=$(XDG_STATE_HOME="$work/state" "$root/bin/renamer" rename "$work/photos" --type name --name T --order taken \
        --dry-run 2>"$work/dates.log") || fail "the installed program did not plan by date taken"
    [ "$order" = "$(printf 'b.jpg -> T001.jpg\na.jpg -> T002.jpg')" ] || {
        cat "$work/dates.log" >&2
        fail "the installed program did not read the date taken: $order"
    }

    # A song's title and a document's author through the installed modules of
    # file details.
    mkdir "$work/details"
    python3 - "$work/details" <<'PY'
import os, sys, zipfile
def synchsafe(n):
    return bytes([(n >> 21) & 0x7f, (n >> 14) & 0x7f, (n >> 7) & 0x7f, n & 0x7f])
title = "Song".encode()
frame = b"TIT2" + synchsafe(len(title) + 1) + b"\0\0\x03" + title
audio = bytes.fromhex("fffb9064") + bytes(413)
with open(os.path.join(sys.argv[1], "a.mp3"), "wb") as f:
    f.write(b"ID3\x04\0\0" + synchsafe(len(frame)) + frame + audio)
with zipfile.ZipFile(os.path.join(sys.argv[1], "b.docx"), "w") as z:
    z.writestr("docProps/core.xml", '<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/'
               'metadata/core-properties" xmlns:dc="http://purl.org/dc/elements/1.1/"><dc:creator>Ann</dc:creator>'
               '</cp:coreProperties>')
PY
    details=$(XDG_STATE_HOME="$work/state" "$root/bin/renamer" rename "$work/details" --type pattern \
        --pattern '{title}{author}.{ext}' --dry-run 2>"$work/details.log") || fail "the installed program did not plan the details"
    [ "$details" = "$(printf 'a.mp3 -> Song.mp3\nb.docx -> Ann.docx')" ] || {
        cat "$work/details.log" >&2
        fail "the installed program did not read the details: $details"
    }

    # The program, in the probe's place, finds its help file in share/renamer.
    cp "$probe" "$root/bin/"
    found=$("$root/bin/$(basename "$probe")" Help.rtf)
    [ "$found" = "$root/share/renamer" ] || fail "help file looked for in $found"

    # A data file missing after install: the window still starts and runs.
    rm "$root/share/renamer/Help.rtf" "$root/share/renamer/banner.html"
    export XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state"
    if [ "$(id -u)" = 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
    status=0
    timeout 5 "$root/bin/renamer" -platform offscreen >"$work/run.log" 2>&1 || status=$?
    [ "$status" = 124 ] || {
        cat "$work/run.log" >&2
        fail "the installed window ended with status $status instead of running"
    }
    ;;

validators)
    missing=""
    for tool in desktop-file-validate appstreamcli man file; do
        command -v "$tool" >/dev/null || missing="$missing $tool"
    done
    [ -z "$missing" ] || skip "not installed here:$missing (scripts/install-deps.sh installs them)"
    root="$work/root"
    install_into "$root" /usr
    desktop-file-validate "$root/usr/share/applications/$app_id.desktop" || fail "desktop file"
    appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" || fail "metainfo"
    # The release date is a commit's (the last one when the build was set
    # up), not the build's, so two builds of one commit agree.
    source=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
    if [ -z "${SOURCE_DATE_EPOCH:-}" ] && commit_days=$(TZ=UTC git -C "$source" log -200 --date=format-local:%Y-%m-%d --format=%cd 2>/dev/null); then
        release_day=$(sed -n 's/.*<release [^>]*date="\([0-9-]*\)".*/\1/p' "$root/usr/share/metainfo/$app_id.metainfo.xml")
        echo "$commit_days" | grep -qx "$release_day" ||
            fail "the metainfo's release date $release_day is no commit's"
    fi
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/renamer.1.gz" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man page: $warnings"
    for size in 16 24 32 48 64 128 256; do
        file "$root/usr/share/icons/hicolor/${size}x$size/apps/$app_id.png" | grep -q "PNG image data, $size x $size" ||
            fail "icon of $size pixels"
    done
    grep -q "<svg" "$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg" || fail "scalable icon"
    ;;

filemanager)
    # The file managers' menu entries: each in the format its file manager
    # reads, offered for files and folders alike, branded with the product,
    # in German and French too, starting the installed program with the
    # selection. No format of these has a validator of its own; the desktop
    # file claims no folders (that would offer to replace the file manager).
    root="$work/root"
    install_into "$root" /usr
    share="$root/usr/share"
    python3 - "$share" "$app_id" <<'PY' || fail "a file manager's menu entry is not as its file manager reads it"
import configparser, sys
share, app_id = sys.argv[1], sys.argv[2]
def read(path):
    entry = configparser.ConfigParser(interpolation=None, strict=True)
    entry.optionxform = str
    with open(path, encoding="utf-8") as f:
        entry.read_file(f)
    return entry
faults = []
def expect(condition, what):
    if not condition:
        faults.append(what)
def items(value):
    return [item for item in value.split(";") if item]
desktop = read(f"{share}/applications/{app_id}.desktop")["Desktop Entry"]
product = desktop["Name"]
expect("inode/directory" not in items(desktop.get("MimeType", "")), "the desktop file claims folders")
def menu_entry(where, group, name_key="Name"):
    expect(product in group.get(name_key, ""), f"{where}: its name does not carry {product!r}")
    for language in ("de", "fr"):
        expect(product in group.get(f"{name_key}[{language}]", ""), f"{where}: no name in {language}")
    expect(group.get("Exec", "").split() == ["renamer", "%F"], f"{where}: Exec is {group.get('Exec')!r}")

dolphin = read(f"{share}/kio/servicemenus/{app_id}.desktop")
entry = dolphin["Desktop Entry"]
expect(entry.get("Type") == "Service", "Dolphin: not a service")
expect("all/all" in items(entry.get("MimeType", "")), "Dolphin: not offered for files and folders")
expect(items(entry.get("Actions", "")) == ["rename"], "Dolphin: its actions")
menu_entry("Dolphin", dolphin["Desktop Action rename"])
expect(dolphin["Desktop Action rename"].get("Icon") == app_id, "Dolphin: its icon")

actions = read(f"{share}/file-manager/actions/{app_id}.desktop")
entry = actions["Desktop Entry"]
expect(entry.get("Type") == "Action", "file-manager action: not an action")
expect(entry.get("Icon") == app_id, "file-manager action: its icon")
expect(product in entry.get("Name", "") and all(product in entry.get(f"Name[{l}]", "") for l in ("de", "fr")),
       "file-manager action: its names")
profiles = items(entry.get("Profiles", ""))
expect(len(profiles) == 1, "file-manager action: its profiles")
profile = actions[f"X-Action-Profile {profiles[0]}"] if profiles else {}
expect("all/all" in items(profile.get("MimeTypes", "")), "file-manager action: not offered for files and folders")
expect(profile.get("SelectionCount") == ">0", "file-manager action: offered without a selection")
expect(profile.get("Exec", "").split() == ["renamer", "%F"], "file-manager action: its Exec")

nemo = read(f"{share}/nemo/actions/{app_id}.nemo_action")["Nemo Action"]
menu_entry("Nemo", nemo)
expect(nemo.get("Active") == "true", "Nemo: not active")
expect(nemo.get("Selection", "").lower() == "notnone", "Nemo: offered without a selection")
expect(items(nemo.get("Extensions", "").lower()) == ["any"], "Nemo: not offered for files and folders")
expect(nemo.get("Quote") == "double", "Nemo: paths with spaces are split")
expect(nemo.get("Icon-Name") == app_id, "Nemo: its icon")
for fault in faults:
    print(fault, file=sys.stderr)
sys.exit(1 if faults else 0)
PY
    [ -f "$share/icons/hicolor/scalable/apps/$app_id.svg" ] || fail "the menus' icon is not installed"
    ;;

manpage)
    # Every command, option and exit code of --help is in the man page.
    help=$("$build/bin/renamer" --help)
    page=$(sed 's/\\-/-/g' "$build/data/renamer.1")
    for word in $(grep -oE -- '--[a-z][a-z-]*' <<<"$help" | sort -u) \
        $(grep -oE '^  renamer [a-z]+' <<<"$help" | awk '{print $2}'); do
        grep -qF -- "$word" <<<"$page" || fail "the man page lacks $word"
    done
    for code in $(sed -n '/^Exit codes/,$p' <<<"$help" | grep -oE '(^|[ ,:])[0-9]+ [a-z]' | grep -oE '[0-9]+'); do
        grep -qx "\.B $code" <<<"$page" || fail "the man page lacks exit code $code"
    done
    ;;

completion)
    # Offers every command, and every option of each command as --help lists it.
    completion="$build/../data/renamer.bash-completion"
    [ -f "$completion" ] || completion=$(dirname "$0")/../../data/renamer.bash-completion
    help=$("$build/bin/renamer" --help)
    complete_words() {
        bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _renamer; printf "%s\n" "${COMPREPLY[@]}"' \
            _ "$completion" "$@"
    }
    offered=$(complete_words renamer "")
    for command in $(grep -oE '^  renamer [a-z]+' <<<"$help" | awk '{print $2}'); do
        grep -qx "$command" <<<"$offered" || fail "completion lacks the command $command"
    done
    # A command's options: those on its usage lines; for rename also its own section.
    usage_options() {
        awk -v command="$1" '
            /^  renamer / { inside = ($2 == command) }
            /^[^ ]/ { inside = 0 }
            inside { match($0, /^ */); if (RLENGTH < 30) { line = substr($0, RLENGTH + 1); sub(/   .*/, "", line); print line } }
        ' <<<"$help" | grep -oE -- '--[a-z][a-z-]*' || true
    }
    for command in $(grep -oE '^  renamer [a-z]+' <<<"$help" | awk '{print $2}'); do
        options=$(usage_options "$command")
        if [ "$command" = rename ]; then
            options="$options $(sed -n '/^Options of rename/,/^[A-Z]/p' <<<"$help" | grep -oE -- '--[a-z][a-z-]*')"
        fi
        offered=$(complete_words renamer "$command" arg1 arg2 --)
        for option in $options; do
            grep -qx -- "$option" <<<"$offered" || fail "completion lacks $command $option"
        done
    done
    # Every renaming type --help names, as --type's values.
    types=$(grep -oE -- '--type [a-z]+(\|[a-z]+)+' <<<"$help" | head -1 | cut -d' ' -f2 | tr '|' ' ')
    [ -n "$types" ] || fail "--help names no renaming types"
    offered=$(complete_words renamer rename folder --type "")
    for type in $types; do
        grep -qx "$type" <<<"$offered" || fail "completion lacks --type $type"
    done
    ;;

package)
    for tool in cpack dpkg-deb dpkg-shlibdeps; do
        command -v "$tool" >/dev/null || skip "$tool is not installed here (scripts/install-deps.sh installs it)"
    done
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 || {
        tail -n 30 "$work/cpack.log" >&2
        fail "cpack -G DEB failed"
    }
    package=$(find "$work/package" -maxdepth 1 -name '*.deb')
    [ -n "$package" ] || fail "no package made"
    dpkg-deb -f "$package" Depends | grep -q libqt6widgets6 || fail "dependencies not computed: $(dpkg-deb -f "$package" Depends)"
    # Caja shows the file-manager action only through caja-actions.
    dpkg-deb -f "$package" Suggests | grep -qw caja-actions || fail "the package doesn't suggest caja-actions"

    install_into "$work/root" /usr
    files_under "$work/root" >"$work/installed"
    dpkg-deb -x "$package" "$work/unpacked"
    files_under "$work/unpacked" >"$work/packaged"
    diff -u "$work/installed" "$work/packaged" || fail "the package's files differ from the installed ones"

    # Debian's own checker: no error and no warning, but for the tags the
    # tree overrides, each with its reason.
    command -v lintian >/dev/null || skip "lintian is not installed here (scripts/install-deps.sh installs it)"
    overrides=$(dirname "$0")/lintian-overrides
    suppressed=$(awk '!/^#/ && NF { print $1 }' "$overrides" | paste -sd, -)
    lintian --fail-on error,warning ${suppressed:+--suppress-tags "$suppressed"} "$package" >"$work/lintian.log" 2>&1 || {
        cat "$work/lintian.log" >&2
        fail "lintian found errors or warnings"
    }
    [ -z "$(grep -E '^[EW]:' "$work/lintian.log")" ] || {
        cat "$work/lintian.log" >&2
        fail "lintian found errors or warnings"
    }
    ;;

*)
    fail "unknown check $check"
    ;;
esac
echo "install_$check: passed"
