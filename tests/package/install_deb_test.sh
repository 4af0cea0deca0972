#!/usr/bin/env bash
# Builds the Debian package, installs it into this machine, checks what landed and starts the installed
# application, then removes the package again. Needs root and dpkg; otherwise it says why and is skipped.
# Usage: install_deb_test.sh CPACK BUILD_DIR PREFIX APP_ID VERSION
set -euo pipefail

readonly SKIP=77
readonly cpack=$1 build_dir=$2 prefix=$3 app_id=$4 version=$5
readonly package=velunar

skip() { echo "SKIP: $*"; exit "$SKIP"; }
fail() { echo "FAIL: $*" >&2; exit 1; }

[ "$(id -u)" -eq 0 ] || skip "installing a package needs root"
command -v dpkg >/dev/null || skip "dpkg is not available"
case "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)" in
  "" | not-installed | config-files) ;;
  *) skip "$package is already installed here; leaving it alone" ;;
esac

work=$(mktemp -d)
installed=false
started_groups=()
cleanup() {
  local group
  for group in "${started_groups[@]}"; do kill -- "-$group" 2>/dev/null || true; done
  if $installed; then dpkg -r "$package" >/dev/null || echo "could not remove $package" >&2; fi
  rm -rf "$work"
}
trap cleanup EXIT

build_package() {
  (cd "$build_dir" && "$cpack" -G DEB -B "$work" >"$work/cpack.log") || { cat "$work/cpack.log"; fail "cpack failed"; }
  deb=$(find "$work" -maxdepth 1 -name "${package}_*.deb" -print -quit)
  [ -n "$deb" ] || fail "cpack made no ${package}_*.deb"
  echo "built $(basename "$deb")"
}

check_control_fields() {
  local field expected actual
  while IFS='|' read -r field expected; do
    actual=$(dpkg-deb -f "$deb" "$field")
    [ "$actual" = "$expected" ] || fail "$field is '$actual', expected '$expected'"
  done <<FIELDS
Package|$package
Maintainer|Orvalis Apps <support@orvalis.app>
Section|net
FIELDS
}

# Every library the binary loads must come from a package named in Depends.
check_depends_cover_libraries() {
  local depends soname owners owner covered
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "Depends: $depends"
  dpkg-deb -x "$deb" "$work/root"
  while read -r soname; do
    # Several packages may hold a library of that name (libc6 and libc6-i386 both have libm.so.6): one is enough.
    owners=$(dpkg -S "*/$soname" 2>/dev/null | cut -d: -f1 | sort -u) || true
    [ -n "$owners" ] || fail "no installed package provides $soname"
    covered=false
    for owner in $owners; do
      [[ ", $depends," == *", $owner "* || ", $depends," == *", $owner,"* ]] && covered=true
    done
    $covered || fail "Depends names none of $(echo $owners), which provide $soname"
  done < <(readelf -d "$work/root$prefix/bin/velunar" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
}

# dpkg would silently take over files that no package owns, and removing the package would then delete them.
refuse_to_overwrite() {
  local path
  while read -r path; do
    [ -e "/$path" ] && [ ! -d "/$path" ] && skip "/$path already exists and installing would replace it"
  done < <(cd "$work/root" && find . ! -type d | sed 's|^\./||')
  return 0
}

install_package() {
  installed=true
  dpkg -i "$deb" || fail "dpkg -i $(basename "$deb") failed"
}

check_files_landed() {
  local expected=(
    "$prefix/bin/velunar"
    "$prefix/share/applications/$app_id.desktop"
    "$prefix/share/metainfo/$app_id.metainfo.xml"
    "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg"
    "$prefix/share/icons/hicolor/symbolic/apps/$app_id-symbolic.svg"
  )
  local mo
  for mo in "$build_dir"/locale/*/LC_MESSAGES/velunar.mo; do
    [ -e "$mo" ] && expected+=("$prefix/share/${mo#"$build_dir"/}")
  done
  local path
  for path in "${expected[@]}"; do
    [ -f "$path" ] || fail "$path is missing after install"
    echo "landed: $path"
  done
  [ -x "$prefix/bin/velunar" ] || fail "$prefix/bin/velunar is not executable"
}

# Starts a process in its own process group (setsid), so that it and its children can be stopped together.
start_group() {
  setsid "$@" &
  started_groups+=("$!")
}

stop_group() {
  kill -- "-$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# Polls `check` once a second for up to `seconds`; true as soon as it succeeds.
wait_for() {
  local seconds=$1
  shift
  local i
  for ((i = 0; i < seconds; i++)); do
    "$@" && return 0
    sleep 1
  done
  return 1
}

demo_got_page_request() { curl -sf "$demo_address/__demo/requests" | grep -q '"path":"/"'; }

# Runs the installed application: its version, then its window under Xvfb against velunar-demo, which must
# receive the page request of the web client.
start_installed_app() {
  local output status=0
  output=$("$prefix/bin/velunar" --version) || status=$?
  [ "$status" -eq 0 ] || fail "velunar --version exited with $status"
  [ "$output" = "velunar $version" ] || fail "velunar --version printed '$output', expected 'velunar $version'"
  echo "started: $output"

  local demo=$build_dir/demo/velunar-demo
  [ -x "$demo" ] || fail "$demo is missing: build it first"
  command -v xvfb-run >/dev/null || fail "xvfb-run is needed to start the window"
  command -v curl >/dev/null || fail "curl is needed to ask the demo service"
  start_group "$demo" --port=0 --ready-file="$work/demo.ready" >"$work/demo.log" 2>&1
  local demo_group=$!
  wait_for 20 test -s "$work/demo.ready" || { cat "$work/demo.log"; fail "velunar-demo did not start"; }
  demo_address=$(sed -n 's/^READY //p' "$work/demo.ready")
  [ -n "$demo_address" ] || fail "velunar-demo wrote no address"

  local home=$work/home
  mkdir -p "$home/config" "$home/data" "$home/cache"
  HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache \
    start_group timeout 120 xvfb-run -a "$prefix/bin/velunar" --service-host="${demo_address#http://}" \
    >"$work/app.log" 2>&1
  local app_group=$!
  if ! wait_for 60 demo_got_page_request; then
    stop_group "$app_group"
    cat "$work/app.log"
    fail "the installed application did not load the web client from $demo_address"
  fi
  kill -0 "$app_group" 2>/dev/null || fail "the installed application ended on its own"
  stop_group "$app_group"
  stop_group "$demo_group"
  echo "started under Xvfb: the demo service got the page request"
}

build_package
check_control_fields
check_depends_cover_libraries
refuse_to_overwrite
install_package
check_files_landed
start_installed_app
echo "PASS: $package installs, lands its files, starts and loads the web client"
