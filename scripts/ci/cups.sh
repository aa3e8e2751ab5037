# shellcheck shell=bash
# A private CUPS server with one PDF printer, for the printing checks. Source
# it, then `start_cups DIR`: a cupsd of its own (config, spool and logs under
# DIR, a socket there and a free port on 127.0.0.1) with the queue
# $cups_printer, the default, whose cups-pdf backend writes each job as a PDF
# into $cups_printed. CUPS_SERVER points the clients (lp, lpstat, Qt, wine)
# at it. `stop_cups` ends it; call it from the script's EXIT trap.

cups_pid='' cups_pdf_conf=''
readonly cups_printer=NuveltaPDF

start_cups() { # dir
    local dir=$1 port
    # Its filters run as lp, which must reach the spool through the folder
    # DIR lies in (mktemp makes that one private).
    chmod o+x "$(dirname "$dir")"
    mkdir -p "$dir"/{etc/ppd,spool/tmp,cache,state,log,printed}
    chgrp -R lp "$dir" && chmod -R g+rX "$dir"
    chmod 1777 "$dir/printed"
    port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    cat >"$dir/etc/cups-files.conf" <<CONF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
User lp
Group lp
SystemGroup root
CONF
    cat >"$dir/etc/cupsd.conf" <<CONF
LogLevel warn
Listen 127.0.0.1:$port
Listen $dir/cups.sock
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow localhost
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
    # cups-pdf reads the settings of the queue its URI names from /etc/cups.
    cups_pdf_conf=/etc/cups/cups-pdf-nuvelta-$$.conf
    printf 'Out %s\nAnonDirName %s\nLabel 0\nGrp lp\n' "$dir/printed" "$dir/printed" >"$cups_pdf_conf"
    # shellcheck disable=SC2034 # for the scripts that source this
    cups_printed=$dir/printed

    /usr/sbin/cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" &
    cups_pid=$!
    export CUPS_SERVER=$dir/cups.sock
    local tries=0
    until lpstat -r 2>/dev/null | grep -q 'is running'; do
        ((++tries < 50)) || { cat "$dir/log/error_log" >&2; return 1; }
        sleep 0.2
    done
    # cups-pdf takes PostScript. Made by pdftocairo, it keeps the text of a
    # printed PDF readable (Ghostscript's and poppler's make it unreadable),
    # though only the letters of Latin-1: ı, ğ and ş are lost on the way.
    lpadmin -p "$cups_printer" -E -v "cups-pdf:/nuvelta-$$" \
        -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -o pdftops-renderer-default=pdftocairo 2>/dev/null
    lpadmin -d "$cups_printer"
}

stop_cups() {
    if [[ -n $cups_pid ]]; then
        kill "$cups_pid" 2>/dev/null || true
        wait "$cups_pid" 2>/dev/null || true
        cups_pid=''
    fi
    [[ -z $cups_pdf_conf ]] || rm -f "$cups_pdf_conf"
}
