#!/bin/sh
# Runs a link, the command after the first argument, and keeps what it says on standard error
# in the file the first argument names: there the linker's report of the sections it removed
# (--print-gc-sections) is read. The rest of what it says is shown as well, and everything
# when the link fails.
#   sh link_report.sh REPORT COMMAND [WORDS...]
report=$1
shift
status=0
"$@" 2>"$report" || status=$?
if [ "$status" = 0 ]; then
    grep -v "removing unused section" "$report" >&2
else
    cat "$report" >&2
fi
exit "$status"
