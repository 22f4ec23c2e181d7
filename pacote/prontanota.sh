#!/bin/sh
# Starts Prontanota (or Instalora, when called as "instalora") on the user's installation,
# ~/Brelo/Prontanota or $PRONTANOTA_BASE/Prontanota. The programs stay where the package put them
# (../lib/prontanota beside this script's target); the installation keeps the data, the settings
# and the report project. Each start runs the setup, which makes what the installation lacks (on
# the first start the folders, the database and the settings of an embedded installation); a
# failure is shown in a window and kept in ~/.local/state/prontanota/preparacao.log, and the
# program starts all the same: its login tells what to check.
programas="$(dirname "$(readlink -f "$0")")/../lib/prontanota"
pasta="${PRONTANOTA_BASE:-$HOME/Brelo}/Prontanota"

case "$(basename "$0")" in
  instalora) programa=Instalora ;;
  *) programa=prontanota ;;
esac

# The report project of this version (after a package update, the new one), renamed over the old.
relatorios="$pasta/Relatorios/Relatorios.rav"
if mkdir -p "$pasta/Relatorios" 2>/dev/null && ! cmp -s "$programas/Relatorios/Relatorios.rav" "$relatorios"; then
  cp "$programas/Relatorios/Relatorios.rav" "$relatorios.novo" 2>/dev/null && mv -f "$relatorios.novo" "$relatorios"
fi

"$programas/prontanota-setup" --instalacao "$pasta" --janela >/dev/null 2>&1
# The programs take the folder they run in as the installation.
if ! cd "$pasta" 2>/dev/null; then
  export PRONTANOTA_INSTALACAO="$pasta"
  cd "$HOME" || cd /
fi
exec "$programas/$programa"
