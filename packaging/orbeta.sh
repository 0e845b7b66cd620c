#!/bin/sh
# orbeta: starts the Orbeta client in the user's own working folder, where it finds its
# pictures, report template and schema folder and keeps orbeta.ini and its reports.
# The folder is $XDG_DATA_HOME/orbeta (~/.local/share/orbeta); the first start prepares it:
#   suciastky      a link to the installed element pictures (they follow package updates)
#   template.html  a copy of the report template, the user's to edit (template_en.html: the
#                  English one, used while the interface speaks English)
#   schemy/        the schema folder, with the sample schema
# Later starts add only what is missing and never touch what the user changed.
set -eu

# The installed files, found from this script's own place (…/bin/orbeta).
prefix=$(cd "$(dirname "$(readlink -f "$0")")/.." && pwd -P)
zdielane=$prefix/share/orbeta
program=$prefix/lib/orbeta/orbeta

case "${XDG_DATA_HOME:-}" in
  /*) data=$XDG_DATA_HOME ;;
  *) data=${HOME:?HOME is not set}/.local/share ;;  # unset or relative: the default
esac
adresar=$data/orbeta

mkdir -p "$adresar"
if [ ! -e "$adresar/suciastky" ] && [ ! -L "$adresar/suciastky" ]; then
  ln -s "$zdielane/suciastky" "$adresar/suciastky"
fi
for sablona in template.html template_en.html; do
  if [ ! -e "$adresar/$sablona" ]; then
    cp "$zdielane/$sablona" "$adresar/$sablona"
    chmod u+w "$adresar/$sablona"
  fi
done
if [ ! -e "$adresar/schemy" ]; then
  mkdir "$adresar/schemy"
  cp "$zdielane/schemy/"* "$adresar/schemy/"
  chmod u+w "$adresar/schemy/"*
fi

cd "$adresar"
exec "$program" "$@"
