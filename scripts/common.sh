# What ./run, ./test and ./bench share. Sourced, with `root` set to the checkout.

say() { printf '==> %s\n' "$*" >&2; }

# install_packages [PACKAGE...]: those named, else every one of scripts/packages.txt
install_packages() {
    local package missing=() installed wanted=("$@")
    ((${#wanted[@]})) || read -ra wanted <<<"$(grep -v '^#' "$root/scripts/packages.txt" | tr '\n' ' ')"
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    for package in "${wanted[@]}"; do
        grep -qxF "$package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local elevate=()
    ((EUID == 0)) || elevate=(sudo)
    say "Installing ${missing[*]}"
    "${elevate[@]}" apt-get update >&2
    "${elevate[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    say "Building ($preset)"
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING >&2
    cmake --build "$root/build/$preset" ${1:+--target "$@"} >&2
}
