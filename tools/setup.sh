# Set-up shared by ./play and ./test; sourced from the repository root.

# Installs the packages of tools/packages.txt that dpkg does not list as installed.
qm_install_packages() {
    local wanted missing
    if [[ ! -r tools/packages.txt ]]; then
        echo "tools/packages.txt is missing" >&2
        return 1
    fi
    mapfile -t wanted < <(grep -v -e '^#' -e '^[[:space:]]*$' tools/packages.txt)
    ((${#wanted[@]})) || return 0
    mapfile -t missing < <(comm -23 <(printf '%s\n' "${wanted[@]}" | sort -u) \
        <(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${wanted[@]}" 2>/dev/null |
            awk '$1 == "ii" { print $2 }' | sort -u))
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}"
    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Installing needs root: run this as root once, or install sudo" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
}

# Configures a preset once (its folder is kept from then on) and builds it, showing progress.
qm_build() {
    local preset=$1 dir=build
    [[ $preset == default ]] || dir=build/$preset
    [[ -f $dir/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset"
}
