# What ./play, ./test and CI share. Sourced with the project's folder in $root.

# Installs what is missing of the packages that the given commands need.
install_packages() {
    local command package missing=() as_root=()
    for command in "$@"; do
        for package in $(sed -n "s/^$command //p" "$root/packages.txt"); do
            if [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" != installed ]; then
                missing+=("$package")
            fi
        done
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing: ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}

# Configures a build folder with the given CMake options.
configure() {
    cmake -S "$root" -B "$1" -G Ninja --log-level=WARNING "${@:2}"
}

run_tests() {
    ctest --test-dir "$1" --parallel "$(nproc)" --output-on-failure --no-tests=error "${@:2}"
}
