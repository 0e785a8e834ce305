#!/usr/bin/env bash
# Sets up what is missing, builds both programs and runs the main job: the
# query and the estimate example of kelvo's help text.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
# The release configuration of scripts/package.sh, in the same folder, so
# neither rebuilds the other's work nor the test command's build/.
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DKELVO_STATIC=ON
cmake --build build-release -j "$(nproc)"

set -x
build-release/estimator/kelvo system --platform miralx query -f isp
build-release/estimator/kelvo system --platform miralx estimate -i 3840x2160:30:raw12:mipirx@0-cim@0-isp@0-pym@0,dup:0
