#!/bin/sh
# Validates the menu entry, the AppStream metainfo and the file-type package as the desktop's
# own tools read them. Exits 77 (skipped) when a tool is missing: scripts/setup installs them.
# Usage: validate_desktop_files.sh FOLDER-OF-GENERATED-FILES MIME-PACKAGE APP-ID
set -eu
generated=$1 mime=$2 id=$3
for tool in desktop-file-validate appstreamcli update-mime-database; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
desktop-file-validate "$generated/$id.desktop"
appstreamcli validate --no-net "$generated/$id.metainfo.xml"
# The package must compile into a database in which *.icl has our type.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/packages"
cp "$mime" "$scratch/packages/$id.xml"
update-mime-database "$scratch"
grep -q '^[0-9]*:application/x-ms-icon-library:\*\.icl$' "$scratch/globs2" ||
  { echo "the compiled file types do not map *.icl to application/x-ms-icon-library"; exit 1; }
echo "the menu entry, the metainfo and the file types are valid"
