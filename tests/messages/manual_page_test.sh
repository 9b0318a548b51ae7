#!/usr/bin/env bash
# A program's manual page and its --help are written apart; this keeps them telling the same:
#   manual_page_test.sh PROGRAM MANUAL_PAGE
# The page renders without a warning from groff, and lists exactly the options that the built
# program's --help lists, and the same colours (#RRGGBB) where the help lists any. So a new
# option, or a changed colour, fails here until it reaches both.
set -uo pipefail
program=$1
page=$2

failures=0
fail() {
  echo "FAILED: $1"
  if [ -n "${2:-}" ]; then printf '%s\n' "$2" | sed 's/^/    | /'; fi
  failures=$((failures + 1))
}

# The options in a text: words such as --dry-run or -o, alone or between brackets, bars,
# commas, quotes or parentheses, without an =value; a period after one ends the sentence.
options_in() {
  tr -s " \t[](){}|,;:\"'\`" '\n' | sed 's/=.*//; s/\.$//' | grep -E '^--?[a-z][a-z0-9-]*$' | sort -u
}
colours_in() {
  grep -oE '#[0-9A-Fa-f]{6}\b' | tr a-f A-F | sort -u
}

if ! help=$("$program" --help 2>&1); then
  fail "$program --help" "$help"
fi
warnings=$(groff -man -ww -z "$page" 2>&1)
[ -z "$warnings" ] || fail "groff warns about $page" "$warnings"
# In plain ASCII, on lines long enough that nothing is broken or hyphenated.
text=$(groff -man -Tascii -rLL=2000n -rHY=0 -P-cbou "$page" 2>&1)

help_options=$(options_in <<<"$help")
page_options=$(options_in <<<"$text")
[ -n "$help_options" ] || fail "no option found in the help" "$help"
only_help=$(comm -23 <(echo "$help_options") <(echo "$page_options"))
only_page=$(comm -13 <(echo "$help_options") <(echo "$page_options"))
[ -z "$only_help" ] || fail "options in --help but not in $(basename "$page")" "$only_help"
[ -z "$only_page" ] || fail "options in $(basename "$page") but not in --help" "$only_page"

help_colours=$(colours_in <<<"$help")
page_colours=$(colours_in <<<"$text")
[ "$help_colours" = "$page_colours" ] ||
  fail "the colours differ (< only in --help, > only in $(basename "$page"))" \
    "$(diff <(echo "$help_colours") <(echo "$page_colours") | grep '^[<>]')"

if [ "$failures" -eq 0 ]; then
  echo "ok: $(basename "$page") lists the $(wc -l <<<"$help_options") options of --help:" $help_options
  if [ -n "$help_colours" ]; then echo "ok: and its $(wc -l <<<"$help_colours") colours"; fi
fi
[ "$failures" -eq 0 ]
