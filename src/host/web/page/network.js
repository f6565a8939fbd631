import { readBody } from './files.js';

const KEY_RECORD = 'ranking.key';

// Requests to the ranking. Replies wait in a queue, from which the game takes them between its steps.
export class Network {
  #storage;
  #key;
  #replies = [];
  #lastId = 0;

  constructor(storage) {
    this.#storage = storage;
  }

  send(url, body, withKey, timeoutMs, limit) {
    const id = ++this.#lastId;
    const headers = {};
    if (body !== null) headers['Content-Type'] = 'application/json';
    if (withKey) headers.Authorization = `Bearer ${this.#installationKey()}`;
    const controller = new AbortController();
    const timer = setTimeout(() => controller.abort(), timeoutMs);
    const method = body === null ? 'GET' : 'POST';

    fetch(url, { method, body, headers, signal: controller.signal, redirect: 'error', credentials: 'omit', cache: 'no-store' })
      .then(async (response) => ({ status: response.status, body: await readBody(response, { limit }) }))
      .catch(() => {
        controller.abort();
        return { status: 0, body: '' };
      })
      .then((reply) => {
        clearTimeout(timer);
        this.#replies.push({ id, ...reply });
      });
    return id;
  }

  takeReply() {
    return this.#replies.shift();
  }

  // Where it can't be stored, it serves for this visit.
  #installationKey() {
    this.#key ??= this.#storage.read(KEY_RECORD);
    if (!/^[0-9a-f]{64}$/.test(this.#key)) {
      const bytes = crypto.getRandomValues(new Uint8Array(32));
      this.#key = Array.from(bytes, (byte) => byte.toString(16).padStart(2, '0')).join('');
      this.#storage.write(KEY_RECORD, this.#key);
    }
    return this.#key;
  }
}
