#!/usr/bin/env bash
# Takes the pictures in docs/ from the built game under Xvfb: the splash, home, the run's goal,
# the island die, an island rising and an island fight,
# a dice throw at rest with its sum, the board in the follow pose, the settings popup, and the
# board on a tall phone with a notch and on a tablet, the bottom bar and the talent cards. Every frame counts 1/60 s in a screenshot run, so
# the same frame of the same seed is the same moment on any machine.
# They show the full look (--quality high) although Xvfb's software renderer would choose low.
#   BUILD_DIR=build ./scripts/screenshots.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
game="$build/app/tileloop"
[ -x "$game" ] || { echo "build the game first ($game not found)" >&2; exit 1; }

shot() {  # shot FILE FRAMES [flags...]
    local file=$1 frames=$2 data
    shift 2
    data=$(mktemp -d)
    local rc=0
    xvfb-run -a -s "-screen 0 1536x2340x24" "$game" --data-dir "$data" --seed 1 --frames "$frames" --quality high \
        --screenshot "docs/$file" "$@" > /dev/null 2>&1 || rc=$?
    rm -rf "$data"
    # 3: a bot's run cut short by --frames, as a picture run means it to be.
    if [ "$rc" -ne 0 ] && [ "$rc" -ne 3 ]; then echo "failed ($rc): $file" >&2; exit 1; fi
    echo "docs/$file"
}

shot splash.png 8
shot home.png 90
shot goal.png 194 --autoplay
shot dice.png 300 --autoplay
shot board.png 370 --autoplay
shot fight.png 820 --autoplay  # seed 1's first fight, its enemies closing in
# Seed 1's island run: the start island's die thrown, the first island rising, its fight.
shot island_die.png 330 --autoplay --mode islands
shot island_rise.png 400 --autoplay --mode islands
shot island_fight.png 665 --autoplay --mode islands
shot close_weapons.png 160 --fight Axe,BallAndChain,Daggers,DashSlice --enemies 'Walker*4,Archer*2'  # a dash's trail fading
shot melee_fight.png 150 --fight Club,BoneClub,Sword,MagicSword --enemies 'Walker*4,Jumper' --loop 3 --seed 3
shot weapons_fight.png 170 --fight Boomerang,Ravens,Spear,Shuriken,BlowPipe,Sword,BallAndChain --enemies 'Walker*8,Archer*3,Jumper*3' --loop 6  # every enemy's bar
shot board_tall.png 370 --autoplay --window 1080x2340 --safe-area 130,70
shot board_tablet.png 370 --autoplay --window 1536x2048
# The settings popup over home comes from the framing test, which opens it on the game's canvas.
xvfb-run -a -s "-screen 0 1080x1920x24" "$build/tests/game/panels/panels_tests" \
    --gtest_filter='BoardFramingGl.TheSettingsPopupOverHomeFitsTheSafeArea' > /dev/null
cp "$build/screenshots/settings_popup.png" docs/settings_popup.png
echo docs/settings_popup.png
# The boss arena comes from its shot test, which sends the board straight to the last loop.
xvfb-run -a -s "-screen 0 1080x1920x24" "$build/tests/game/scenes/scenes_tests" --gtest_filter='ArenaShotsGl.*' > /dev/null
cp "$build/screenshots/boss_arena.png" docs/boss_arena.png
echo docs/boss_arena.png
# The talent cards: the bottom bar as the skills button unlocks, the cards screen, a reveal and a
# merge, from their shot test on the game's canvas.
xvfb-run -a -s "-screen 0 1080x1920x24" "$build/tests/game/scenes/scenes_tests" --gtest_filter='CardsShotsGl.*' > /dev/null
for shot in bottom_bar talent_cards talent_reveal talent_merge; do
    cp "$build/screenshots/$shot.png" "docs/$shot.png"
    echo "docs/$shot.png"
done
