#!/bin/sh
# The software-centre listing: valid for appstreamcli (the network checks left out), and every
# screenshot it names committed under data/screenshots at the size it states.
set -eu
source_dir="$1"
metainfo="$source_dir/data/com.dorvane.Quillbee.metainfo.xml"
appstreamcli validate --pedantic --no-net "$metainfo"
status=0
count=0
for entry in $(sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">[^<]*/\([^/<]*\.png\)</image>.*|\1x\2:\3|p' "$metainfo"); do
  size="${entry%%:*}" file="$source_dir/data/screenshots/${entry#*:}"
  count=$((count + 1))
  if [ ! -f "$file" ]; then
    echo "missing screenshot: $file"; status=1
  elif [ "$(identify -format '%wx%h' "$file")" != "$size" ]; then
    echo "$file is $(identify -format '%wx%h' "$file"), the listing says $size"; status=1
  fi
done
[ "$count" -ge 3 ] || { echo "the listing names $count screenshots, a software centre wants at least 3"; status=1; }
exit $status
