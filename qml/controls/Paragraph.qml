import QtQuick
import QtQuick.Layouts

// Text of any length, centred unless told otherwise.
//
// Chinese wraps at any character, so a paragraph may end on a line of one or two. Where it does, the full lines of
// its last block give up a little width, so that the last line holds a few characters more; the number of lines
// stays as it was. The text is laid out again only when it, its size or its width changes.
Label {
    id: paragraph

    // What the last line should hold at least, in characters of the text's size.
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
        const last = line.isLast;
        // A line short of full ends a block, which the lines below it cannot pull from.
        if (!last && line.implicitWidth < room - 2 * font.pixelSize)
            wrap.run = line.number + 1;
        if (!last && wrap.narrowing > 0 && line.number >= wrap.from) {
            line.width = room - wrap.narrowing;
            if (horizontalAlignment === Text.AlignHCenter)
                line.x = wrap.narrowing / 2;
            else if (horizontalAlignment === Text.AlignRight)
                line.x = wrap.narrowing;
        }
        if (last)
            wrap.judge(line.number + 1, line.implicitWidth, font.pixelSize);
    }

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
        // How much narrower the lines from `from` to the last but one are laid out.
        property int narrowing: 0
        property int from: 0
        // Where the full lines right above the last begin, in this pass.
        property int run: 0
        property int tries: 0
        property bool settled: false
        // The wrap as it falls.
        property int lines: 0
        property real lastWidth: 0
        // The best try so far.
        property int bestNarrowing: 0
        property int bestFrom: 0
        property real bestWidth: 0

        function begin(layout: string): void {
            run = 0;
            if (layout === key)
                return;
            key = layout;
            narrowing = 0;
            tries = 0;
            settled = false;
        }

        function evenUp(pixels: real): int {
            return Math.ceil(pixels / 2) * 2;
        }

        function tryNarrowing(count: int, lastAt: real, em: real): void {
            const need = (paragraph.lastLineChars * em - lastAt) / Math.max(1, count - 1 - from);
            narrowing = evenUp(need + tries * em / 2);
            ++tries;
            relayout.start();
        }

        function settle(): void {
            settled = true;
            if (narrowing === bestNarrowing && from === bestFrom)
                return;
            narrowing = bestNarrowing;
            from = bestFrom;
            relayout.start();
        }

        function judge(count: int, lastAt: real, em: real): void {
            if (settled)
                return;
            const alone = lastAt < (paragraph.lastLineChars - 0.5) * em;
            if (tries === 0) {
                lines = count;
                lastWidth = lastAt;
                bestNarrowing = 0;
                bestFrom = 0;
                bestWidth = lastAt;
                // Only the full lines right above the last give way.
                from = run;
                if (count < 2 || !alone || from >= count - 1) {
                    settled = true;
                    return;
                }
                return tryNarrowing(count, lastAt, em);
            }
            const grew = count > lines;
            if (!grew && lastAt > bestWidth) {
                bestNarrowing = narrowing;
                bestFrom = from;
                bestWidth = lastAt;
            }
            if (tries >= maxTries || (!grew && !alone))
                return settle();
            // A full line that ended a block wrapped: leave it whole.
            if (grew && from < lines - 2)
                ++from;
            else if (grew)
                return settle();
            tryNarrowing(lines, lastWidth, em);
        }
    }
}
