#!/bin/sh
# CUPS backend of the print tests: keeps every page the scheduler sends it as a file in the
# folder named by its device URI (capture:/some/folder), instead of sending it to a printer.
# Without arguments it announces itself, as CUPS asks of every backend.
if [ $# -eq 0 ]; then
    echo 'direct capture "Unknown" "Print test capture"'
    exit 0
fi
folder=${DEVICE_URI#capture:}
[ -d "$folder" ] || { echo "ERROR: no folder $folder" >&2; exit 1; }
kept="$folder/job-$1.pdf"
# Written under another name first, so that a reader never sees half a page.
if [ $# -ge 6 ]; then
    cat "$6" > "$kept.part" || exit 1
else
    cat > "$kept.part" || exit 1
fi
mv "$kept.part" "$kept"
exit 0
