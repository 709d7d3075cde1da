import QtQuick
import QtQuick.Layouts
import Qianfan

// Text of any length, centred unless told otherwise. Give it a `node`, a `textKey` or a `source`; its `text` is that
// with a number and its unit, and a set phrase, held together on one line.
//
// Chinese wraps at any character, so a block of text may end on a line of one or two. Where one does, the full lines
// of that block give up a little width, so that its last line holds a few characters more; the number of lines stays
// as it was. Each block, up to a line break, is judged on its own. The text is laid out again only when it, its size
// or its width changes.
Label {
    id: paragraph

    property string source: node ? node.text : Lang.rich(textKey)
    // What the last line of a block should hold at least, in characters of the text's size.
    readonly property int lastLineChars: 3

    function layLine(line: var): void {
        // Laid out line by line, Qt puts a line's extra height above it; without this the text would sit lower than
        // any other.
        line.y -= line.height - line.height / lineHeight;
        const room = width - leftPadding - rightPadding;
        // Passes that measure the text unwrapped, or before its width is known, are left as they are.
        if (room <= 0 || Math.abs(line.width - room) > 0.5)
            return;
        if (line.number === 0)
            wrap.begin(room + "|" + font.pixelSize + "|" + text);
        // What Qt would fit at the full width tells where blocks end: at a line short of full, and before an empty one.
        if (line.implicitWidth === 0 && line.number > wrap.blockStart)
            wrap.endBlock(line.number - 1, wrap.lastAt);
        const ends = line.isLast || line.implicitWidth < room - 2 * font.pixelSize;
        wrap.lastAt = line.implicitWidth;
        const narrowing = ends ? 0 : wrap.narrowingOf(line.number);
        if (narrowing > 0) {
            line.width = room - narrowing;
            if (horizontalAlignment === Text.AlignHCenter)
                line.x = narrowing / 2;
            else if (horizontalAlignment === Text.AlignRight)
                line.x = narrowing;
        }
        if (ends)
            wrap.endBlock(line.number, line.implicitWidth);
        if (line.isLast)
            wrap.judge(line.number + 1, font.pixelSize);
    }

    text: Lang.unbroken(source)
    fontSizeMode: Text.FixedSize
    elide: Text.ElideNone
    wrapMode: Text.Wrap
    lineHeight: 1.1
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignTop
    Layout.fillWidth: true
    onLineLaidOut: line => layLine(line)

    // A line cannot be laid out again while Qt lays out the text.
    Timer {
        id: relayout

        interval: 0
        onTriggered: paragraph.forceLayout()
    }
    QtObject {
        id: wrap

        readonly property int maxTries: 4
        // The layout that the rest is about.
        property string key
        // One record for each block, as the text first fell: its lines, how long its last one was, and the best try.
        property var blocks: []
        // The lines of the text as it first fell.
        property int lines: 0
        // The block being tried, one at a time, so that a line more can only be its doing; -1 when all are done.
        property int trying: -1
        // This pass: the block being laid out, where it begins, the line before, and how each block fell.
        property int block: 0
        property int blockStart: 0
        property real lastAt: 0
        property var fell: []

        function begin(layout: string): void {
            block = 0;
            blockStart = 0;
            fell = [];
            if (layout === key)
                return;
            key = layout;
            blocks = [];
        }

        // How much narrower a full line is laid out: the lines from the block's `from` to the last but one give way.
        function narrowingOf(lineNumber: int): int {
            const tried = blocks[block];
            if (!tried)
                return 0;
            const current = block === trying;
            const inBlock = lineNumber - blockStart;
            if (inBlock < (current ? tried.from : tried.bestFrom) || inBlock >= tried.lines - 1)
                return 0;
            return current ? tried.narrowing : tried.bestNarrowing;
        }

        // What the lines are laid out with, all blocks together.
        function applied(): string {
            return blocks.map((tried, b) => b === trying ? tried.narrowing + "@" + tried.from
                                                         : tried.bestNarrowing + "@" + tried.bestFrom).join() + trying;
        }

        // A block may end early while one of its full lines wraps: it goes on.
        function endBlock(lineNumber: int, lastAt: real): void {
            const count = lineNumber + 1 - blockStart;
            fell[block] = { lines: count, lastAt: lastAt };
            if (block < blocks.length && count < blocks[block].lines)
                return;
            ++block;
            blockStart = lineNumber + 1;
        }

        function alone(lastAt: real, em: real): bool {
            return lastAt < (paragraph.lastLineChars - 0.5) * em;
        }

        function evenUp(pixels: real): int {
            return Math.ceil(pixels / 2) * 2;
        }

        function tryNarrowing(tried: var, em: real): void {
            const need = (paragraph.lastLineChars * em - tried.lastWidth) / Math.max(1, tried.lines - 1 - tried.from);
            tried.narrowing = evenUp(need + tried.tries * em / 2);
            ++tried.tries;
        }

        function tryNext(em: real): void {
            do
                ++trying;
            while (trying < blocks.length && blocks[trying].settled);
            if (trying < blocks.length)
                tryNarrowing(blocks[trying], em);
            else
                trying = -1;
        }

        // Judges the block being tried by how the text fell, and lays it out again while that changes anything.
        function judge(count: int, em: real): void {
            const before = applied();
            if (blocks.length === 0) {
                blocks = fell.map(now => ({ lines: now.lines, lastWidth: now.lastAt, from: 0, narrowing: 0, tries: 0,
                    settled: now.lines < 2 || !alone(now.lastAt, em), bestNarrowing: 0, bestFrom: 0,
                    bestWidth: now.lastAt }));
                lines = count;
                trying = -1;
                tryNext(em);
            } else if (trying >= 0 && judgeBlock(blocks[trying], fell[trying], count > lines, em)) {
                tryNext(em);
            }
            if (applied() !== before)
                relayout.start();
        }

        // Says whether the block is done.
        function judgeBlock(tried: var, now: var, grew: bool, em: real): bool {
            if (!grew && now.lastAt > tried.bestWidth) {
                tried.bestNarrowing = tried.narrowing;
                tried.bestFrom = tried.from;
                tried.bestWidth = now.lastAt;
            }
            // A full line that ended a block of its own wrapped: leave it whole.
            const skipFirst = grew && tried.from < tried.lines - 2;
            if (tried.tries >= maxTries || (!grew && !alone(now.lastAt, em)) || (grew && !skipFirst)) {
                tried.settled = true;
                return true;
            }
            if (skipFirst)
                ++tried.from;
            tryNarrowing(tried, em);
            return false;
        }
    }
}
