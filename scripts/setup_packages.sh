# The set-up steps that setup.sh and setup_windows.sh share; sourced by both.
#   install_missing_packages NAME PACKAGE...   installs those of PACKAGE... that are missing
#   ensure_japanese_locale NAME                generates ja_JP.UTF-8 if it is missing
# NAME starts each message ("setup", "setup_windows").

# Runs a command as root: directly when we are root, through sudo otherwise. Without sudo it
# says what to do and stops.
as_root() {
    if [[ $(id -u) -eq 0 ]]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "${setup_name}: run this script as root, or install sudo, to run:" >&2
        echo "    $*" >&2
        exit 1
    fi
}

install_missing_packages() {
    setup_name="$1"
    shift
    local missing=() p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    if ((${#missing[@]})); then
        echo "${setup_name}: installing ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        as_root apt-get update -qq
        as_root apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

ensure_japanese_locale() {
    setup_name="$1"
    if ! locale -a 2>/dev/null | grep -qix 'ja_JP\.utf-\?8'; then
        echo "${setup_name}: generating the ja_JP.UTF-8 locale"
        if ! grep -q '^ja_JP.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
            echo 'ja_JP.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
        fi
        as_root locale-gen >/dev/null
    fi
}
