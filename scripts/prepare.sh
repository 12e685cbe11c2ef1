# What ./play, ./test and CI share. Sourced with the project's folder in $root.

# Lists the packages that the given commands need.
needed_packages() {
    local command
    for command in "$@"; do
        sed -n "s/^$command //p" "$root/packages.txt"
    done
}

# Whether a package is installed. One that is there for two architectures has a status for each.
is_installed() {
    local status
    for status in $(dpkg-query -W -f='${db:Status-Status}\n' "$1" 2>/dev/null); do
        [ "$status" != installed ] || return 0
    done
    return 1
}

# Installs what is missing of the packages that the given commands need. Without the package tools
# it only names them, and the build says what it cannot find.
install_packages() {
    local package needed=($(needed_packages "$@")) missing=() as_root=()
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "Without dpkg-query and apt-get, check these packages yourself: ${needed[*]}"
        return 0
    fi
    for package in "${needed[@]}"; do
        is_installed "$package" || missing+=("$package")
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

# Unpacks the Debian sources of the given packages into a folder, each in a folder of its name,
# once. It reads the system's package sources as sources of source packages, and keeps what it
# fetches apart from the system's lists.
unpack_sources() {
    local folder=$1 package missing=() apt file
    for package in "${@:2}"; do
        [ -d "$folder/$package" ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    apt=$(realpath --canonicalize-missing "$folder/.apt")
    rm -rf "$apt"
    mkdir -p "$apt/sources" "$apt/lists/partial" "$apt/cache/archives/partial"
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ ! -f "$file" ] || sed -n 's/^deb /deb-src /p' "$file"
    done >"$apt/sources.list"
    for file in /etc/apt/sources.list.d/*.sources; do
        [ ! -f "$file" ] || sed 's/^Types:.*/Types: deb-src/' "$file" >"$apt/sources/${file##*/}"
    done
    local options=(-qq -o "Dir::Etc::SourceList=$apt/sources.list"
                   -o "Dir::Etc::SourceParts=$apt/sources" -o "Dir::State::Lists=$apt/lists"
                   -o "Dir::Cache=$apt/cache" -o APT::Sandbox::User="$(id -un)")
    echo "Unpacking the sources of: ${missing[*]}"
    # A repository that has no source packages fails here, and apt-get source names what is missing.
    apt-get "${options[@]}" update || true
    for package in "${missing[@]}"; do
        # The files were checked against the signed lists as they came.
        (cd "$apt" && apt-get "${options[@]}" --download-only source "$package" &&
            dpkg-source --no-check --extract "$package"_*.dsc "$package" >/dev/null)
        mv "$apt/$package" "$folder/"
    done
    rm -rf "$apt"
}
