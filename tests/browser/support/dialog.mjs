// The served options dialog as a person meets it in the browser: widgets found by their names, the
// dialog's OK, Cancel and Reset, the tabs and the modal box. Each step waits until the page has drawn
// zelhost's answer (the page is busy while a request is out).
import assert from 'node:assert/strict';

import { Served, stopCleanly } from './zelhost.mjs';

export class DialogPage {
    static async open(browser, url, viewport = {width: 1000, height: 720}) {
        const context = await browser.newContext({viewport});
        const page = await context.newPage();
        const dialog = new DialogPage(page);
        await page.goto(url);
        await dialog.settled();
        return dialog;
    }

    constructor(page) {
        this.page = page;
        // Script errors of the page; a test ends by finding none.
        this.errors = [];
        page.on('pageerror', (error) => this.errors.push(error.message));
    }

    async settled() {
        await this.page.locator('main[aria-busy="false"]').waitFor({state: 'attached'});
    }

    // A person's step, and the wait for its answer to be drawn.
    async step(action) {
        await action();
        await this.settled();
    }

    // The control that a widget of that name is drawn as (the input of a check button, the select of a combo).
    control(name) {
        return this.page.locator(`[data-control="${name}"]`);
    }

    // The element a widget of that name is drawn as, label and all.
    widget(name) {
        return this.page.locator(`[data-widget="${name}"]`);
    }

    click(name) {
        return this.step(() => this.control(name).click());
    }

    async tab(editor) {
        const tab = this.page.locator(`[role="tab"][data-editor="${editor}"]`);
        await this.step(() => tab.click());
        assert.equal(await tab.getAttribute('aria-selected'), 'true', `the tab of ${editor} is selected`);
    }

    tabEditors() {
        return this.page.locator('[role="tab"]').evaluateAll((tabs) => tabs.map((tab) => tab.dataset.editor));
    }

    box() {
        return this.page.locator('dialog#box');
    }

    // The modal box is open with that title; the person presses its OK.
    async acknowledge(title) {
        await this.page.waitForFunction(() => document.getElementById('box').open);
        assert.equal(await this.page.locator('#box-title').textContent(), title);
        await this.step(() => this.page.locator('#box-ok').click());
        assert.equal(await this.box().evaluate((box) => box.open), false, 'the box is closed');
    }

    ok() {
        return this.step(() => this.page.locator('#ok').click());
    }

    cancel() {
        return this.step(() => this.page.locator('#cancel').click());
    }

    reset() {
        return this.step(() => this.page.locator('#reset').click());
    }

    status() {
        return this.page.locator('#status').textContent();
    }

    // What a person sees of every control on the page shown: checked, value, enabled, by widget name.
    controls() {
        return this.page.locator('#panel [data-control]').evaluateAll((controls) => controls.map((control) => ({
            name: control.dataset.control,
            checked: control.checked ?? null,
            value: control.value ?? null,
            pressed: control.getAttribute('aria-pressed'),
            disabled: control.disabled,
        })));
    }

    async close() {
        assert.deepEqual(this.errors, [], 'the page raised no script error');
        await this.page.context().close();
    }
}

// What a control's description says (aria-describedby), and its tooltip.
export const description = (locator) => locator.evaluate((control) => [
    (control.getAttribute('aria-describedby') ?? '').split(' ').filter(Boolean)
        .map((id) => document.getElementById(id).textContent).join(' '),
    control.title,
]);

// zelhost serve started with these options (Served.start) and its dialog open in a page of the browser;
// both end with the test.
export async function openServedDialog(t, browser, options) {
    const served = await Served.start(options);
    const dialog = await DialogPage.open(browser, served.url);
    t.after(async () => {
        await dialog.close();
        await stopCleanly(served);
    });
    return {served, dialog};
}

// Every widget of the tree is drawn, by its id: shown or hidden as it is, in the grid row its place gives
// and from its column on (a widget that reaches the grid's last column stretches to its right-hand edge;
// a padlock sits in the grid's last column, where the padlocks line up; a widget without a place on a row
// of its own below the others).
export async function assertDrawnAsTree(dialog, tree) {
    const drawn = await dialog.page.locator('[data-id]').evaluateAll((elements) =>
        Object.fromEntries(elements.map((element) => [element.dataset.id, {
            kind: element.dataset.kind,
            hidden: element.hidden,
            row: element.style.gridRow,
            column: element.style.gridColumn,
        }])));
    const visit = (widget, root) => {
        const element = drawn[widget.id];
        assert.ok(element, `${widget.kind} ${widget.name} is drawn`);
        assert.equal(element.kind, widget.kind, widget.name);
        assert.equal(element.hidden, !widget.visible, `${widget.name} is shown as it is`);
        if (!root && widget.grid) {
            const {row, column, height} = widget.grid;
            assert.equal(element.row, `${row + 1} / span ${height}`, `${widget.name}'s row`);
            assert.equal(element.column.split(' / ')[0], widget.base === 'Lock' ? '-2' : String(column + 1),
                         `${widget.name}'s column`);
        }
        for (const child of widget.children) visit(child, false);
    };
    visit(tree, true);
}
