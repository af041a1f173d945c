// The options dialog of zelhost serve. Each page is drawn from the widget tree that zelhost sends; every
// action of the person goes back to zelhost, which applies it as the toolkit does and answers with the
// new state, from which the page is drawn again. Nothing is decided here that zelhost decides.
'use strict';

const token = new URLSearchParams(location.search).get('token') ?? '';
const byId = (id) => document.getElementById(id);

// ---- Talking to zelhost

// What the page says once zelhost no longer answers: it has ended, and with it what OK did not confirm.
const serverGone = 'zelhost serve has ended; changes not confirmed with OK were cancelled';

async function call(method, operation, body) {
    const options = method === 'POST'
        ? {method, headers: {'Content-Type': 'application/json'}, body: JSON.stringify(body ?? {})}
        : {method};
    let response;
    try {
        response = await fetch(`/api/${operation}?token=${encodeURIComponent(token)}`, options);
    } catch {
        throw new Error(serverGone);
    }
    if (!(response.headers.get('Content-Type') ?? '').startsWith('application/json'))
        throw new Error((await response.text()).trim() || `zelhost answered ${response.status}`);
    return response.json();
}

// The dialog is busy while a request is out, until its answer is drawn.
let pending = 0;
function busy(change) {
    pending += change;
    document.querySelector('main').setAttribute('aria-busy', String(pending > 0));
}

// Requests go one after the other, in the order of the person's actions.
let line = Promise.resolve();
function send(operation, body, done) {
    busy(+1);
    // Answers whether zelhost did it.
    line = line.then(async () => {
        try {
            const answer = await call('POST', operation, body);
            show(answer);
            say(answer.error ?? done ?? '');
            return !answer.error;
        } catch (error) {
            say(error.message);
            return false;
        } finally {
            busy(-1);
        }
    });
    return line;
}

// A person's action on a widget, applied by zelhost through the toolkit's own action.
function act(widget, action, value) {
    return send('act', value === undefined ? {widget: widget.id, action} : {widget: widget.id, action, value});
}

function say(text) {
    byId('status').textContent = text;
}

// ---- Building elements

function element(tag, attributes = {}, ...children) {
    const made = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes)) made.setAttribute(name, value);
    made.append(...children);
    return made;
}

const svgNamespace = 'http://www.w3.org/2000/svg';
function padlock() {
    const svg = document.createElementNS(svgNamespace, 'svg');
    svg.setAttribute('viewBox', '0 0 16 16');
    svg.setAttribute('aria-hidden', 'true');
    const shackle = document.createElementNS(svgNamespace, 'path');
    shackle.setAttribute('class', 'shackle');
    shackle.setAttribute('d', 'M5 7V5a3 3 0 0 1 6 0v2');
    const body = document.createElementNS(svgNamespace, 'rect');
    body.setAttribute('x', '3');
    body.setAttribute('y', '7');
    body.setAttribute('width', '10');
    body.setAttribute('height', '7');
    body.setAttribute('rx', '1');
    svg.append(shackle, body);
    return svg;
}

// ---- Drawing widgets
//
// Each kind of the toolkit has a drawer: create makes its element once, update brings it to the widget's
// state. Elements are kept by the widget's id between drawings, so that a control keeps its focus and
// what the browser knows of it while only its state changes.

let drawn = new Map(); // widget id -> {base, element} of the last drawing
let drawing = new Map();

// The sides of its cell that a widget is attached to, by name; attached to both sides of a direction, it
// stretches.
function attachment(attached, start, end) {
    if (attached.includes(start) && attached.includes(end)) return 'stretch';
    return attached.includes(end) ? 'end' : 'start';
}

// The widget and its ancestors are shown and sensitive: a person can act on it.
function operable(widget, context) {
    return widget.sensitive && !context.insensitive;
}

// Makes container's children exactly these elements, in order, moving none that is already in place.
function placeChildren(container, children) {
    children.forEach((child, index) => {
        if (container.children[index] !== child) container.insertBefore(child, container.children[index] ?? null);
    });
    while (container.children.length > children.length) container.lastElementChild.remove();
}

const drawerOf = (widget) => drawers[widget.base] ?? drawers.Widget;
const isLock = (widget) => widget.base === 'Lock';

// The label that names each control of a grid, by the control's id: a label with text just left of a
// field on its row, or just above a list in its column. The label names the control and the control's
// own title becomes its description.
function labelsOf(children) {
    const placed = children.filter((child) => child.grid && child.visible);
    const labels = new Map();
    for (const label of placed) {
        if (label.base !== 'Label' || !label.title.trim()) continue;
        const {row, column, width, height} = label.grid;
        const beside = placed
            .filter((other) => drawerOf(other).field && other.grid.row === row && other.grid.column >= column + width)
            .sort((a, b) => a.grid.column - b.grid.column)[0];
        const below = placed.find((other) => other.base === 'SelectorList' && other.grid.column === column &&
                                             other.grid.row === row + height);
        const control = beside ?? below;
        if (control && !labels.has(control.id)) labels.set(control.id, {label, beside: control === beside});
    }
    return labels;
}

// The children of a container in a CSS grid built from their grid places. The padlocks of a grid sit in
// a column of their own at its right-hand edge, so that they line up across the page; a widget that
// reaches the grid's last column stretches to that edge. In a narrow window (the CSS switches to the
// --narrow places) a label that names a field on its row takes a row of its own above it.
function layOut(container, widget, context) {
    const inner = {insensitive: context.insensitive || !widget.sensitive, group: `group-${widget.id}`};
    const placed = widget.children.filter((child) => child.grid);
    const lastColumn = Math.max(0, ...placed.filter((child) => !isLock(child))
                                            .map((child) => child.grid.column + child.grid.width));
    const columns = (widget.columns ?? []).slice(0, lastColumn);
    const locks = placed.some(isLock);
    const tracks = columns.map((resizable) => (resizable ? 'minmax(0, 1fr)' : 'fit-content(100%)'));
    if (!columns.includes(true)) tracks.push('minmax(0, 1fr)');
    if (locks) tracks.push('auto');
    container.style.gridTemplateColumns = tracks.join(' ');
    const edge = locks ? -2 : -1;
    const labels = labelsOf(widget.children);
    const labelled = new Map([...labels].map(([control, {label, beside}]) => [label.id, {control, beside}]));
    // Narrow rows: a row whose label takes a row of its own above its field counts twice.
    const rowsTaken = [];
    for (const [, {label, beside}] of labels) if (beside) rowsTaken[label.grid.row] = 2;
    const narrowRow = (row) => {
        let start = 1;
        for (let r = 0; r < row; ++r) start += rowsTaken[r] ?? 1;
        return start;
    };
    let nextRow = 1;
    for (const child of placed) nextRow = Math.max(nextRow, child.grid.row + child.grid.height + 1);
    const children = widget.children.map((child) => {
        const named = labels.get(child.id);
        const made = draw(child, {...inner, label: named?.label, labels: labelled.get(child.id)?.control});
        const grid = child.grid;
        if (grid) {
            const {row, column, width, height} = grid;
            const end = column + width >= lastColumn ? edge : column + width + 1;
            made.style.gridRow = `${row + 1} / span ${height}`;
            made.style.gridColumn = isLock(child) ? '-2 / -1' : `${column + 1} / ${end}`;
            made.style.justifySelf = attachment(grid.attached, 'left', 'right');
            // A push button keeps its height; it does not stretch to that of a list beside it.
            const vertical = attachment(grid.attached, 'top', 'bottom');
            made.style.alignSelf = child.base === 'PushButton' && vertical === 'stretch' ? 'start' : vertical;
            // Narrow: a label that names the field beside it sits on a row of its own, and the field, from
            // the label's column on, with the rest of the row on the next.
            const ownRow = labelled.get(child.id)?.beside;
            const narrowStart = narrowRow(row) + (rowsTaken[row] === 2 && !ownRow ? 1 : 0);
            const narrowEnd = ownRow ? narrowStart + 1 : narrowRow(row + height);
            const from = named?.beside ? named.label.grid.column + 1 : column + 1;
            setNarrowPlace(made, `${narrowStart} / ${narrowEnd}`,
                           isLock(child) ? '-2 / -1' : `${from} / ${ownRow ? edge : end}`);
        } else {
            made.style.gridRow = String(nextRow++);
            made.style.gridColumn = '1 / -1';
            setNarrowPlace(made, made.style.gridRow, made.style.gridColumn);
        }
        return made;
    });
    placeChildren(container, children);
}

// The place in its grid that the CSS gives the element in a narrow window.
function setNarrowPlace(made, row, column) {
    made.style.setProperty('--narrow-row', row);
    made.style.setProperty('--narrow-column', column);
}

// The hidden element that holds a control's description, for its aria-describedby.
const descriptionOf = (control) => element('span', {class: 'description', id: `d${control.id}`, hidden: ''});

// A description of a control: its short help and why it is grey, as its tooltip and aria-describedby.
function describe(made, texts) {
    const text = texts.filter(Boolean).join('. ');
    made.description.textContent = text;
    if (text) {
        made.control.setAttribute('aria-describedby', made.description.id);
        made.control.title = text;
    } else {
        made.control.removeAttribute('aria-describedby');
        made.control.removeAttribute('title');
    }
}

// Why a control is grey when its setting's padlock is locked.
function lockReason(widget, context) {
    if (!widget.settingLocked || operable(widget, context)) return '';
    return current.adminMode ? 'Locked: its padlock unlocks it' : 'Locked by your administrator';
}

// A control with its label before it, tied to it, and its description (hidden, read through
// aria-describedby).
function field(control) {
    const caption = element('label', {for: control.id});
    const description = descriptionOf(control);
    const made = element('div', {class: 'field'}, caption, control, description);
    Object.assign(made, {control, caption, description});
    return made;
}
// A field named by a label beside it shows no caption of its own: its title is its short help.
function updateField(made, widget, context) {
    const help = context.label ? widget.title : '';
    made.caption.textContent = context.label ? '' : widget.title;
    made.caption.hidden = !made.caption.textContent;
    if (context.label) made.control.setAttribute('aria-labelledby', controlLabelId(context.label));
    else made.control.removeAttribute('aria-labelledby');
    describe(made, [help, lockReason(widget, context)]);
    made.control.disabled = !operable(widget, context);
}
// A list's title names it and shows as its tooltip: the toolkit draws no caption beside a list, and the
// pages put labels of their own above their lists, which name it then, its title describing it.
function updateList(made, widget, context) {
    made.caption.hidden = true;
    if (context.label) {
        made.control.setAttribute('aria-labelledby', controlLabelId(context.label));
        made.control.removeAttribute('aria-label');
    } else {
        made.control.removeAttribute('aria-labelledby');
        if (widget.title) made.control.setAttribute('aria-label', widget.title);
        else made.control.removeAttribute('aria-label');
    }
    describe(made, [widget.title, lockReason(widget, context)]);
    made.control.disabled = !operable(widget, context);
}

// Ids of the controls: the widget's id, which is unique for the run.
const controlId = (widget) => `w${widget.id}`;
const controlLabelId = (label) => `l${label.id}`;

function keyed(control, widget) {
    control.id = controlId(widget);
    control.dataset.key = control.id;
    control.dataset.control = widget.name;
    return control;
}

// An edited text or value goes to zelhost when the person confirms it (Enter, or leaving the field), once.
// Enter in a one-line field also presses the default button, the OK of its window or of the dialog, once
// zelhost took the value.
function onConfirm(control, send) {
    const confirm = () => {
        if (control.value === control.dataset.shown) return Promise.resolve(true);
        control.dataset.shown = control.value;
        return send();
    };
    control.addEventListener('change', confirm);
    control.addEventListener('keydown', async (event) => {
        if (event.key !== 'Enter' || control.tagName === 'TEXTAREA') return;
        event.preventDefault();
        if (await confirm()) defaultButton(control)?.click();
    });
}

// The button that Enter in a field presses: its window's OK, or the dialog's.
function defaultButton(control) {
    const window = control.closest('.window');
    return window ? window.querySelector('[data-default]') : byId('ok');
}

const drawers = {
    Frame: {
        create: () => element('div', {class: 'frame grid', role: 'group'}),
        update(made, widget, context) {
            if (widget.title) made.setAttribute('aria-label', widget.title);
            else made.removeAttribute('aria-label');
            layOut(made, widget, context);
        },
    },
    ToolsOptionsFrame: {
        create() {
            const legend = element('legend');
            const body = element('div', {class: 'grid'});
            const made = element('fieldset', {class: 'section'}, legend, body);
            made.legend = legend;
            made.body = body;
            return made;
        },
        update(made, widget, context) {
            made.legend.textContent = widget.title;
            layOut(made.body, widget, context);
        },
    },
    CheckButton: toggle('checkbox'),
    RadioButton: toggle('radio'),
    // A label; one that names a control beside or below it is that control's label.
    Label: {
        create: (widget) => element('label', {class: 'label', id: controlLabelId(widget)}),
        update(made, widget, context) {
            made.textContent = widget.title;
            if (context.labels) made.htmlFor = controlId({id: context.labels});
            else made.removeAttribute('for');
        },
    },
    PushButton: {
        create(widget) {
            const made = keyed(element('button', {type: 'button', class: 'push'}), widget);
            made.addEventListener('click', () => act(made.widget, 'click'));
            return made;
        },
        update(made, widget, context) {
            made.textContent = widget.title;
            made.disabled = !operable(widget, context);
        },
    },
    // A padlock: an administrator's toggles its setting's lock; a user's only says whether the
    // administrator locked the setting, and cannot be pressed.
    Lock: {
        create(widget) {
            if (!current.adminMode) return element('span', {class: 'lock', role: 'img'}, padlock());
            const made = keyed(element('button', {type: 'button', class: 'lock'}), widget);
            made.append(padlock());
            made.addEventListener('click', () => act(made.widget, 'click'));
            return made;
        },
        update(made, widget, context) {
            made.classList.toggle('locked', widget.locked);
            if (!current.adminMode) {
                const said = widget.locked ? 'Locked by your administrator' : 'Not locked by your administrator';
                made.setAttribute('aria-label', said);
                made.title = said;
                return;
            }
            const title = widget.title || 'Lock';
            made.setAttribute('aria-label', title);
            made.title = `${title} (${widget.locked ? 'locked' : 'unlocked'})`;
            made.setAttribute('aria-pressed', String(widget.locked));
            made.disabled = !operable(widget, context);
        },
    },
    Editor: {
        field: true,
        create(widget) {
            const multiline = widget.visibleHeight > 1 || widget.text.includes('\n');
            const control = keyed(element(multiline ? 'textarea' : 'input', multiline ? {} : {type: 'text'}), widget);
            if (multiline) control.rows = Math.max(widget.visibleHeight, 2);
            if (widget.visibleWidth > 0) control[multiline ? 'cols' : 'size'] = widget.visibleWidth;
            const made = field(control);
            onConfirm(control, () => act(made.widget, 'type', control.value));
            return made;
        },
        update(made, widget, context) {
            updateField(made, widget, context);
            made.control.value = made.control.dataset.shown = widget.text;
        },
    },
    Spinner: {
        field: true,
        create(widget) {
            const control = keyed(element('input', {type: 'number'}), widget);
            const made = field(control);
            onConfirm(control, () => {
                const value = Number(control.value);
                if (control.value.trim() === '' || !Number.isFinite(value)) {
                    say(`"${control.value}" is not a number`);
                    control.value = control.dataset.shown = shownValue(made.widget);
                    return Promise.resolve(false);
                }
                return act(made.widget, 'spin', value);
            });
            return made;
        },
        update(made, widget, context) {
            updateField(made, widget, context);
            const control = made.control;
            const range = widget.range;
            if (range) {
                control.min = range.min;
                control.max = range.max;
                control.step = range.steps > 0 ? (range.max - range.min) / range.steps : 'any';
            } else {
                control.removeAttribute('min');
                control.removeAttribute('max');
                control.step = 'any';
            }
            control.value = control.dataset.shown = shownValue(widget);
        },
    },
    Combo: choice('select', (control) => control.selectedIndex, fillLines),
    SelectorList: {
        field: true,
        create(widget) {
            const control = keyed(element('select', {multiple: ''}), widget);
            const made = field(control);
            const selected = () => [...control.selectedOptions].map((option) => option.index);
            control.addEventListener('change', () => act(made.widget, 'select', selected()));
            // A double click, or Enter on a selected line, activates the line.
            control.addEventListener('dblclick', (event) => {
                if (event.target instanceof HTMLOptionElement) act(made.widget, 'activate', event.target.index);
            });
            control.addEventListener('keydown', (event) => {
                if (event.key === 'Enter' && selected().length > 0) {
                    event.preventDefault();
                    act(made.widget, 'activate', selected()[0]);
                }
            });
            return made;
        },
        update(made, widget, context) {
            updateList(made, widget, context);
            made.control.size = Math.max(widget.visibleHeight || Math.min(widget.lines.length, 8), 2);
            fillLines(made.control, widget);
        },
    },
    // The type chooser: the person picks one of the object types that the metadata offers.
    ZELImmTypeChooseFrame: choice('chooseType', (control) => control.value, (control, widget) => {
        setOptions(control, widget.types);
        control.selectedIndex = widget.types.indexOf(widget.type);
    }),
    // A widget of a class that the toolkit does not know: its children, or else its kind and title.
    Widget: {
        create: () => element('div', {class: 'other grid', role: 'group'}),
        update(made, widget, context) {
            const name = `${widget.kind} ${widget.title}`.trim();
            made.setAttribute('aria-label', name);
            if (widget.children.length > 0) layOut(made, widget, context);
            else made.textContent = name;
        },
    },
};
drawers.Dialog = drawers.Frame;
drawers.ZELVidCtlLineEditor = drawers.Editor;
drawers.Window = drawers.Frame;

// A drop-down list of one choice: a pick sends the action with what value() reads of it; fill() brings its
// options and selection to the widget's.
function choice(action, value, fill) {
    return {
        field: true,
        create(widget) {
            const control = keyed(element('select'), widget);
            const made = field(control);
            control.addEventListener('change', () => act(made.widget, action, value(control)));
            return made;
        },
        update(made, widget, context) {
            updateField(made, widget, context);
            fill(made.control, widget);
        },
    };
}

function toggle(type) {
    return {
        create(widget) {
            const control = keyed(element('input', {type}), widget);
            const caption = element('label', {for: control.id});
            const description = descriptionOf(control);
            const made = element('div', {class: 'toggle'}, control, caption, description);
            Object.assign(made, {control, caption, description});
            // The browser has changed the button already; zelhost decides, and the drawing follows it.
            control.addEventListener('change', () => act(made.widget, 'click'));
            control.addEventListener('keydown', (event) => {
                if (event.key === 'Enter') {
                    event.preventDefault();
                    control.click();
                }
            });
            return made;
        },
        update(made, widget, context) {
            made.caption.textContent = widget.title;
            made.control.checked = widget.checked;
            made.control.disabled = !operable(widget, context);
            describe(made, [lockReason(widget, context)]);
            if (type === 'radio') made.control.name = context.group;
        },
    };
}

// The spinner's value as its format shows it, when that reads as a number.
function shownValue(widget) {
    const formatted = Number(widget.formatted);
    return String(widget.formatted.trim() !== '' && Number.isFinite(formatted) ? formatted : widget.value);
}

// Makes the options of a select exactly these texts, keeping them when they already are.
function setOptions(control, texts) {
    const shown = [...control.options].map((option) => option.text);
    if (shown.length !== texts.length || shown.some((text, i) => text !== texts[i]))
        control.replaceChildren(...texts.map((text) => element('option', {}, text)));
}

function fillLines(control, widget) {
    setOptions(control, widget.lines);
    [...control.options].forEach((option, i) => (option.selected = widget.selection.includes(i)));
    if (!control.multiple && widget.selection.length === 0) control.selectedIndex = -1;
}

function draw(widget, context) {
    const drawer = drawers[widget.base] ?? drawers.Widget;
    const kept = drawn.get(widget.id);
    const made = kept && kept.base === widget.base ? kept.element : drawer.create(widget);
    made.widget = widget;
    drawer.update(made, widget, context);
    made.dataset.id = widget.id;
    made.dataset.widget = widget.name;
    made.dataset.kind = widget.kind;
    made.hidden = !widget.visible;
    made.classList.toggle('insensitive', !operable(widget, context));
    drawing.set(widget.id, {base: widget.base, element: made});
    return made;
}

// ---- The dialog around the pages

function drawTabs(state) {
    const tabs = state.tabs.map((tab, index) => {
        const selected = index === state.current;
        const made = element('button', {
            type: 'button', role: 'tab', id: `tab-${index}`, 'data-key': `tab-${index}`, 'data-editor': tab.editor,
            'aria-selected': String(selected), 'aria-controls': 'panel', tabindex: selected ? '0' : '-1',
            title: tab.editor,
        }, tab.title);
        made.addEventListener('click', () => selectTab(index));
        made.addEventListener('keydown', (event) => {
            const count = state.tabs.length;
            const to = {ArrowRight: (index + 1) % count, ArrowLeft: (index + count - 1) % count, Home: 0,
                        End: count - 1}[event.key];
            if (to === undefined) return;
            event.preventDefault();
            selectTab(to);
        });
        return made;
    });
    byId('tabs').replaceChildren(...tabs);
    byId('panel').setAttribute('aria-labelledby', `tab-${state.current}`);
}

function selectTab(index) {
    focusAfter = `tab-${index}`;
    if (index !== current.current) send('tab', {tab: index});
}

function drawPanel(state) {
    const tab = state.tabs[state.current];
    const panel = byId('panel');
    if (!tab || !tab.page) {
        panel.replaceChildren(element('p', {class: 'gone'}, 'This page is gone.'));
        return;
    }
    // The page's title is the tab's.
    placeChildren(panel, [draw(tab.page, {insensitive: false, group: 'page'})]);
}

// Dialog windows over the pages, each with its title bar, its close box and its buttons. A window that
// opens takes the focus; one that closes gives it back to where it was.
function drawWindows(state, focused) {
    const windows = state.windows.map((widget) => {
        let made = drawn.get(`window-${widget.id}`)?.element;
        const opened = !made;
        if (opened) {
            const title = element('h2', {id: `window-title-${widget.id}`, class: 'window-title'});
            const close = element('button', {type: 'button', class: 'close-box', 'aria-label': 'Close window',
                                              'data-key': `close-${widget.id}`}, '×');
            close.addEventListener('click', () => act(made.widget, 'closeWindow'));
            const body = element('div', {class: 'window-body'});
            const buttons = element('div', {class: 'buttons'}, ...[['OK', 'pressOK'], ['Apply', 'pressApply'],
                                                                    ['Close', 'pressClose']].map(([text, action]) => {
                const button = element('button', {type: 'button', 'data-key': `${action}-${widget.id}`}, text);
                if (action === 'pressOK') button.dataset.default = '';
                button.addEventListener('click', () => act(made.widget, action));
                return button;
            }));
            made = element('section', {class: 'window', role: 'dialog', 'aria-labelledby': title.id},
                           element('header', {class: 'window-bar'}, title, close), body, buttons);
            // Escape closes the window, as its close box does.
            made.addEventListener('keydown', (event) => {
                if (event.key !== 'Escape') return;
                event.preventDefault();
                act(made.widget, 'closeWindow');
            });
            Object.assign(made, {titleBar: title, body});
        }
        made.widget = widget;
        made.titleBar.textContent = widget.title || widget.name;
        made.dataset.window = widget.name;
        placeChildren(made.body, [draw(widget, {insensitive: false, group: `window-${widget.id}`})]);
        drawing.set(`window-${widget.id}`, {base: 'window', element: made});
        if (opened) {
            made.returnKey = focused;
            focusAfter = (made.body.querySelector('[data-key]:not(:disabled)') ?? made.querySelector('[data-key]'))
                             .dataset.key;
        }
        return made;
    });
    for (const closing of byId('windows').children)
        if (!windows.includes(closing) && closing.contains(document.activeElement)) focusAfter = closing.returnKey;
    placeChildren(byId('windows'), windows);
}

// The modal box of a callback that waits for the person: it stays until acknowledged.
function drawBox(box) {
    const dialog = byId('box');
    if (!box) {
        if (dialog.open) dialog.close();
        return;
    }
    dialog.dataset.box = box.id;
    dialog.dataset.name = box.name;
    byId('box-title').textContent = box.title;
    byId('box-text').textContent = box.text;
    byId('box-ok').disabled = false;
    if (!dialog.open) {
        focusAfterBox = document.activeElement?.dataset?.key ?? null;
        dialog.showModal();
        byId('box-ok').focus();
    }
}

let current = null;
let focusAfter = null; // the element to focus once drawn, by its key
let focusAfterBox = null;

function show(state) {
    const focused = document.activeElement?.dataset?.key ?? null;
    const boxWasOpen = byId('box').open;
    current = state;
    drawing = new Map();
    // The file name of the store that OK writes, its whole path on hover; an administrator is told that
    // it is the administrator store.
    const written = state.adminMode ? state.adminStore : state.store;
    byId('store').textContent = written.slice(written.lastIndexOf('/') + 1);
    byId('store').title = written;
    byId('admin').hidden = !state.adminMode;
    byId('admin-store').textContent = state.adminStore;
    drawTabs(state);
    drawPanel(state);
    drawWindows(state, focused);
    drawn = drawing;
    drawBox(state.box);
    byId('dirty').textContent = state.dirty ? 'Changed since the last OK' : '';
    const key = focusAfter ?? (boxWasOpen && !state.box ? focusAfterBox : focused);
    focusAfter = null;
    const target = key && document.querySelector(`[data-key="${CSS.escape(key)}"]`);
    if (target && document.activeElement !== target && !state.box) target.focus({preventScroll: true});
}

// ---- Start

byId('ok').addEventListener('click', () => send('ok', {}, 'Committed every page.'));
byId('cancel').addEventListener('click', () => send('cancel', {}, 'Cancelled the changes since the last OK.'));
byId('reset').addEventListener('click',
                               () => send('reset', {tab: current.current}, 'This page shows the administrator values.'));
byId('box-ok').addEventListener('click', () => {
    const dialog = byId('box');
    byId('box-ok').disabled = true;
    send('acknowledge', {box: Number(dialog.dataset.box)});
});
// Escape acknowledges the box, as its OK does; the browser does not close it by itself, zelhost does.
byId('box').addEventListener('cancel', (event) => {
    event.preventDefault();
    if (!byId('box-ok').disabled) byId('box-ok').click();
});

busy(+1);
call('GET', 'state')
    .then(show, (error) => say(error.message))
    .finally(() => busy(-1));
