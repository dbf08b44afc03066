#!/bin/bash
# What the installed game brings besides its programs, checked from the source and build trees:
# package-check.sh CHECK SOURCE_DIR BIN_DIR BUILD_DIR, CHECK one of desktop, listing, man, completion.
set -u
check=$1 source_dir=$2 bin_dir=$3 build_dir=$4
status=0
fail() { echo "FAIL: $*"; status=1; }

# The languages the game speaks: one .ts file each.
languages=()
for ts in "$source_dir"/translations/quillbee_*.ts; do
  lang=${ts##*/quillbee_}; languages+=("${lang%.ts}")
done
[ ${#languages[@]} -gt 0 ] || fail "no translations found in $source_dir/translations"

# The long options a program's --help lists.
options_of() { "$@" --help | grep -oE '^ +(-[a-z], )?--[a-z-]+' | grep -oE -- '--[a-z-]+' | sort -u; }

case $check in
desktop)
  desktop="$source_dir/data/com.dorvane.Quillbee.desktop"
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
  for lang in "${languages[@]}"; do
    for key in Name GenericName Comment Keywords; do
      grep -q "^$key\[$lang\]=." "$desktop" || fail "$key[$lang] missing from the menu entry"
    done
  done
  ;;
listing)
  metainfo="$build_dir/data/com.dorvane.Quillbee.metainfo.xml"
  appstreamcli validate --pedantic --no-net "$metainfo" || fail "appstreamcli validate"
  # Each language's catalogue translates every text of the English listing as it stands now.
  pot=$(mktemp) && trap 'rm -f "$pot"' EXIT
  xgettext --from-code=UTF-8 -o "$pot" "$source_dir/data/com.dorvane.Quillbee.metainfo.xml" || fail "xgettext"
  for lang in "${languages[@]}"; do
    po="$source_dir/data/po/$lang.po"
    grep -qx "$lang" "$source_dir/data/po/LINGUAS" || fail "$lang is not in data/po/LINGUAS"
    msgcmp --use-untranslated "$po" "$pot" 2>&1 && msgfmt --check -o /dev/null "$po" ||
      fail "$po does not match the listing"
    [ -z "$(msgattrib --untranslated --no-obsolete "$po")" ] || fail "$po has untranslated texts"
    [ -z "$(msgattrib --only-fuzzy --no-obsolete "$po")" ] || fail "$po has fuzzy texts"
    # ... and the built listing carries them: the summary and every paragraph and item.
    for element in summary p li; do
      english=$(grep -cE "<$element>" "$metainfo")
      translated=$(grep -cE "<$element xml:lang=\"$lang\">" "$metainfo")
      [ "$english" -gt 0 ] && [ "$english" = "$translated" ] ||
        fail "$english <$element> in English, $translated in $lang in the built listing"
    done
  done
  ;;
man)
  for page in quillbee.6:quillbee quillbee-report.1:quillbee-report; do
    file="$source_dir/data/man/${page%%:*}" program=${page#*:}
    # Warnings (a bad request, a line too long to fill) go to standard error.
    warnings=$(MAN_DISABLE_SECCOMP=1 MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l "$file" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$file: $warnings"
    text=$(MAN_DISABLE_SECCOMP=1 MANWIDTH=80 LC_ALL=C.UTF-8 man -E UTF-8 -l "$file" 2>/dev/null)
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS"; do
      grep -q "^$section" <<<"$text" || fail "$file has no $section"
    done
    # Every option the program lists is described (Qt's --help-all offers nothing of the game's).
    for option in $(options_of "$bin_dir/$program" | grep -vx -- --help-all); do
      grep -qE -- "^ +(-[a-z], )?$option" <<<"$text" || fail "$file does not describe $option"
    done
  done
  ;;
completion)
  completion="$source_dir/data/completion/quillbee-report"
  complete_words() {
    bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _quillbee_report
             printf "%s\n" "${COMPREPLY[@]}"' _ "$completion" "$@" | sort
  }
  offered=$(complete_words quillbee-report --)
  listed=$(options_of "$bin_dir/quillbee-report")
  [ "$offered" = "$listed" ] || fail "completion offers [$(echo $offered)], --help lists [$(echo $listed)]"
  [ "$(complete_words quillbee-report --threshold '' | tr '\n' ' ')" = "10 2 3 4 5 6 7 8 9 " ] ||
    fail "--threshold is not completed with 2 to 10 seconds"
  scratch=$(mktemp -d) && trap 'rm -rf "$scratch"' EXIT
  mkdir "$scratch/anna" && touch "$scratch/old.plr" "$scratch/notes.txt"
  [ "$(cd "$scratch" && complete_words quillbee-report '' | tr '\n' ' ')" = "anna old.plr " ] ||
    fail "a path is not completed with player folders and .plr files"
  ;;
*) fail "unknown check $check" ;;
esac
exit $status
