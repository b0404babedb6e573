#!/usr/bin/env bash
# The Debian package CPack makes from the build: the files where the daemons
# and the desktop look for them, each valid for its checker, the program and
# its dialog module stripped with their dependencies computed, the module
# where the program finds it, nothing run at install time, the watcher's user
# unit and autostart entry there but off, and no error from lintian. A plain
# install names its own prefix in the desktop entries and keeps its etc/.
#   package_test.sh <build folder>
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log"
    exit 1
}
deb=$(echo "$work"/wintrel_*.deb)
[ -f "$deb" ] || { echo "FAIL: no package"; exit 1; }

dpkg-deb -c "$deb" | awk '{ $2 = $3 = $4 = $5 = ""; print }' | tr -s ' ' >"$work/contents"
for entry in \
    "-rwxr-xr-x ./usr/libexec/xscreensaver/wintrel" \
    "lrwxrwxrwx ./usr/bin/wintrel -> ../libexec/xscreensaver/wintrel" \
    "-rw-r--r-- ./usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/wintrel/wintrel-gtk.so" \
    "-rw-r--r-- ./usr/share/xscreensaver/config/wintrel.xml" \
    "-rw-r--r-- ./usr/share/man/man6/wintrel.6.gz" \
    "-rw-r--r-- ./usr/share/applications/wintrel.desktop" \
    "-rw-r--r-- ./usr/share/applications/screensavers/wintrel.desktop" \
    "-rw-r--r-- ./usr/share/doc/wintrel/copyright" \
    "-rw-r--r-- ./usr/share/doc/wintrel/changelog.gz" \
    "-rw-r--r-- ./usr/lib/systemd/user/wintrel-watch.service" \
    "-rw-r--r-- ./etc/xdg/autostart/wintrel-watch.desktop"; do
    grep -qxF -- "$entry" "$work/contents" || fail "the package lacks $entry"
done
files=$(grep -vc '^d' "$work/contents")
[ "$files" -eq 11 ] || fail "the package holds $files files, wanted 11: $(cat "$work/contents")"

dpkg-deb -f "$deb" Package Section Recommends Depends >"$work/control"
grep -qx "Package: wintrel" "$work/control" || fail "not named wintrel: $(cat "$work/control")"
grep -qx "Section: x11" "$work/control" || fail "not in section x11"
grep -qx "Recommends: xscreensaver" "$work/control" || fail "does not recommend xscreensaver"
for library in libc6 libsdl2-2.0-0 libgtk-3-0 libx11-6 libxext6 libwayland-client0 libxkbcommon0; do
    grep -q "^Depends:.*\b$library\b" "$work/control" || fail "no dependency on $library"
done
[ -n "$(dpkg-deb -f "$deb" Description | sed -n 2p)" ] || fail "no long description"
[ "$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sort | tr '\n' ' ')" = "./conffiles ./control ./md5sums " ] ||
    fail "the package runs or keeps something at install time: $(dpkg-deb --ctrl-tarfile "$deb" | tar -t)"
[ "$(dpkg-deb -I "$deb" conffiles)" = /etc/xdg/autostart/wintrel-watch.desktop ] ||
    fail "the autostart entry is not a conffile: $(dpkg-deb -I "$deb" conffiles)"

dpkg-deb -x "$deb" "$work/root"
root=$work/root/usr
file "$root/libexec/xscreensaver/wintrel" | grep -q ', stripped' || fail "the program is not stripped"
file "$root"/lib/*/wintrel/wintrel-gtk.so | grep -q ', stripped' || fail "the dialog module is not stripped"
# The setup dialog loads the module before it looks for a display: one that
# says it has none has found its module.
DISPLAY= WAYLAND_DISPLAY= "$root/libexec/xscreensaver/wintrel" /c 2>"$work/setup.err"
grep -qx 'wintrel: cannot open display: DISPLAY is not set' "$work/setup.err" ||
    fail "the installed setup dialog does not find its module: $(cat "$work/setup.err")"
xmllint --noout "$root/share/xscreensaver/config/wintrel.xml" || fail "wintrel.xml is not well-formed"
grep -q '<screensaver name="wintrel" _label="Wintrel">' "$root/share/xscreensaver/config/wintrel.xml" ||
    fail "wintrel.xml does not name the saver"
autostart=$work/root/etc/xdg/autostart/wintrel-watch.desktop
for entry in "$root/share/applications/wintrel.desktop" "$root/share/applications/screensavers/wintrel.desktop" \
    "$autostart"; do
    desktop-file-validate "$entry" | grep -v ': hint: ' && fail "$entry does not validate"
done
grep -qx 'Exec=/usr/libexec/xscreensaver/wintrel --root' "$root/share/applications/screensavers/wintrel.desktop" ||
    fail "MATE's entry does not run the installed program with --root"
grep -qx 'Exec=/usr/libexec/xscreensaver/wintrel --watch --after 10' "$autostart" ||
    fail "the autostart entry does not run the installed watcher"
grep -qx 'Hidden=true' "$autostart" || fail "the autostart entry is on for every user"
unit=$root/lib/systemd/user/wintrel-watch.service
grep -qx 'ExecStart=/usr/libexec/xscreensaver/wintrel --watch --after ${WINTREL_IDLE_TIME}' "$unit" ||
    fail "the user unit does not run the installed watcher"
grep -qx 'PartOf=graphical-session.target' "$unit" || fail "the user unit outlives the graphical session"
# systemd-analyze checks the program a unit names, so a copy names the
# package's; the manual page it names is checked below.
sed "s|/usr/libexec/|$root/libexec/|" "$unit" >"$work/wintrel-watch.service"
# It only warns of a line it cannot parse, so any word from it is a fault.
XDG_RUNTIME_DIR=$work systemd-analyze --user verify --man=no "$work/wintrel-watch.service" >"$work/unit.txt" 2>&1 &&
    [ ! -s "$work/unit.txt" ] || fail "systemd-analyze rejects the user unit: $(cat "$work/unit.txt")"
man -l "$root/share/man/man6/wintrel.6.gz" 2>"$work/man.err" >"$work/man.txt" || fail "man does not render the page"
[ ! -s "$work/man.err" ] || fail "man warns: $(cat "$work/man.err")"
for heading in "CLASSIC SWITCHES" "DISPLAY MODE" "WATCH MODE" "USE AS A SCREEN SAVER"; do
    grep -qx "$heading" "$work/man.txt" || fail "the manual page has no $heading"
done
zcat "$root/share/doc/wintrel/changelog.gz" | head -n 1 | grep -q '^wintrel (' || fail "the changelog is not Debian's"

lintian --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1
grep '^E: ' "$work/lintian.txt" && fail "lintian reports errors"

cmake --install "$build" --prefix "$work/prefix" >/dev/null || fail "cmake --install failed"
grep -qx "Exec=$work/prefix/libexec/xscreensaver/wintrel" "$work/prefix/share/applications/wintrel.desktop" ||
    fail "an install under another prefix names another program"
[ -f "$work/prefix/etc/xdg/autostart/wintrel-watch.desktop" ] ||
    fail "an install under another prefix puts its autostart entry outside it"
exit "$failures"
