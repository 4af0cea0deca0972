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
cleanup() {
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
  local depends soname owner
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "Depends: $depends"
  dpkg-deb -x "$deb" "$work/root"
  while read -r soname; do
    owner=$(dpkg -S "*/$soname" 2>/dev/null | head -n1 | cut -d: -f1) || true
    [ -n "$owner" ] || fail "no installed package provides $soname"
    [[ ", $depends," == *", $owner "* || ", $depends," == *", $owner,"* ]] || fail "Depends lacks $owner, which provides $soname"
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

# Runs the installed application. Starting it under Xvfb against velunar-demo belongs here too.
start_installed_app() {
  local output status=0
  output=$("$prefix/bin/velunar" --version) || status=$?
  [ "$status" -eq 0 ] || fail "velunar --version exited with $status"
  [ "$output" = "velunar $version" ] || fail "velunar --version printed '$output', expected 'velunar $version'"
  echo "started: $output"
}

build_package
check_control_fields
check_depends_cover_libraries
refuse_to_overwrite
install_package
check_files_landed
start_installed_app
echo "PASS: $package installs, lands its files and starts"
