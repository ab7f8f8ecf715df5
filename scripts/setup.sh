# Shared by ./play and ./check: installs what is missing and builds.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Prints the packages in the given sections of packages.txt.
listed_packages() {
    awk -v wanted=" $* " '
        /^\[/ { on = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
        on && !/^#/ { for (i = 1; i <= NF; i++) print $i }' "$root/packages.txt"
}

is_installed() {
    # Node.js often comes from elsewhere than Debian, and any npm will do.
    [[ $1 == npm ]] && command -v npm >/dev/null && return
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$1" 2>/dev/null) == installed ]]
}

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure that you have what packages.txt lists." >&2
        return
    fi
    local package missing=() sudo=()
    for package in $(listed_packages "$@"); do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here: install these as root, then try again." >&2
            return 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1 folder=$root/build/$1
    shift
    [[ $preset == release ]] && folder=$root/build
    [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING
    cmake --build "$folder" -- "$@"
}
