// A connection to zelhost serve that sends requests as they are written and reads their responses one by
// one, as a client that keeps its connection open does.
import { connect } from 'node:net';

export class KeptConnection {
    static open(served) {
        return new Promise((resolve, reject) => {
            const socket = connect(served.port, '127.0.0.1', () => resolve(new KeptConnection(socket)));
            socket.once('error', reject);
        });
    }

    constructor(socket) {
        this.socket = socket;
        this.received = Buffer.alloc(0);
        this.finished = false;
        this.waiting = [];
        // Settles when the connection is closed, by either side.
        this.ended = new Promise((resolve) => socket.once('close', resolve));
        socket.on('data', (chunk) => {
            this.received = Buffer.concat([this.received, chunk]);
            this.wake();
        });
        socket.on('end', () => {
            this.finished = true;
            this.wake();
        });
    }

    wake() {
        const waiting = this.waiting;
        this.waiting = [];
        waiting.forEach((resume) => resume());
    }

    write(text) {
        this.socket.write(text);
    }

    // The next whole response: {status, headers (names in lower case), body}; throws when the server closes
    // the connection first.
    async response() {
        for (;;) {
            const end = this.received.indexOf('\r\n\r\n');
            if (end >= 0) {
                const [statusLine, ...lines] = this.received.subarray(0, end).toString('latin1').split('\r\n');
                const headers = Object.fromEntries(lines.map((line) => {
                    const colon = line.indexOf(':');
                    return [line.slice(0, colon).toLowerCase(), line.slice(colon + 1).trim()];
                }));
                const length = Number(headers['content-length']);
                if (this.received.length >= end + 4 + length) {
                    const body = this.received.subarray(end + 4, end + 4 + length).toString('utf8');
                    this.received = this.received.subarray(end + 4 + length);
                    return {status: Number(statusLine.split(' ')[1]), headers, body};
                }
            }
            if (this.finished) throw new Error('the server closed the connection before a whole response');
            await new Promise((resume) => this.waiting.push(resume));
        }
    }

    destroy() {
        this.socket.destroy();
    }
}
