// Fetching of a Query: the cursor of the statement, the rows a grid or code asks for, the count,
// and a list read from both ends (`abreNoFim`).

#include "Query.h"
#include "BancoDados.h"
#include "ErroBD.h"
#include "Transacao.h"

#include <QRegularExpression>

using Firebird::ITransaction;

// ---- cursor ----------------------------------------------------------------

bool Query::cursorEm(ITransaction *t) const
{
    return (cursor_ && cursor_->transacao() == t) || (cursorFim_ && cursorFim_->transacao() == t);
}

void Query::fechaCursor() const
{
    for (auto *c : {&cursor_, &cursorFim_}) {
        if (!*c) continue;
        try {
            (*c)->fecha();
        } catch (const ErroBD &) {
        }
        c->reset();
    }
    tr_.cursores_.removeOne(const_cast<Query *>(this));
}

void Query::soltaCursor()
{
    for (auto *c : {&cursor_, &cursorFim_}) {
        if (!*c) continue;
        (*c)->solta();
        c->reset();
    }
    tr_.cursores_.removeOne(this);
    if (duasPontas_) fechaLacuna(); // the rows between the ends can no longer be read
}

void Query::terminaCursor()
{
    try {
        buscaTodas();
    } catch (const ErroBD &e) {
        Q_EMIT falhaBusca(e.mensagem());
    }
    fechaCursor();
}

QString Query::chaveDe(const Linha &l) const
{
    QString k;
    for (const QString &c : chave_) k += l.value(indiceCampo(c)).toString() + QLatin1Char('\x1f');
    return k;
}

void Query::busca(int quantas) const
{
    if (!cursor_ || duasPontas_) return;
    QList<Linha> novas;
    const auto acrescenta = [this, &novas] {
        if (novas.isEmpty()) return;
        auto *self = const_cast<Query *>(this);
        const int primeira = int(linhas_.size());
        Q_EMIT self->linhasABuscar(primeira, primeira + int(novas.size()) - 1);
        linhas_.append(std::move(novas));
        novas.clear();
        Q_EMIT self->linhasBuscadas();
    };
    try {
        Linha l;
        while (novas.size() < quantas) {
            if (!cursor_->proxima(l)) {
                fechaCursor();
                break;
            }
            if (!chavesLocais_.isEmpty() && chavesLocais_.contains(chaveDe(l))) continue; // shown already
            novas.append(std::move(l));
        }
    } catch (const ErroBD &) {
        fechaCursor(); // the rows fetched so far stay; nothing is fetched again
        acrescenta();
        throw;
    }
    acrescenta();
}

bool Query::temLinha(int linha) const
{
    if (duasPontas_) {
        if (linha < 0 || linha >= linhasDaLista()) return false;
        preencheLacuna(linha);
        return true;
    }
    while (linha >= linhas_.size() && cursor_) busca(qMax(LinhasPorBusca, linha + 1 - int(linhas_.size())));
    return linha >= 0 && linha < linhas_.size();
}

void Query::buscaTodas() const
{
    while (duasPontas_) buscaInicio(lacuna_);
    while (cursor_) busca(1 << 20);
}

void Query::buscaMais(int linhas)
{
    try {
        busca(linhas);
    } catch (const ErroBD &e) {
        Q_EMIT falhaBusca(e.mensagem());
    }
}

int Query::recordCount() const
{
    if (duasPontas_) return linhasDaLista();
    buscaTodas();
    return int(linhas_.size());
}

qint64 Query::contaNoBanco()
{
    QString texto = textoContagem ? textoContagem(sqlAberta_) : QString();
    if (texto.isEmpty()) {
        QStringList linhas = sqlAberta_.linhas();
        while (!linhas.isEmpty() && linhas.last().trimmed().isEmpty()) linhas.removeLast();
        if (!linhas.isEmpty() && linhas.last().trimmed().startsWith(QLatin1String("ORDER BY"), Qt::CaseInsensitive))
            linhas.removeLast();
        texto = QStringLiteral("SELECT COUNT(*) FROM (\n") + linhas.join(QLatin1Char('\n')) + QStringLiteral("\n)");
    }
    QList<Linha> r;
    comando(contagem_, texto).executa(tr_.leitura(), paramsAbertos_, &r);
    return r.value(0).value(0).toLongLong();
}

qint64 Query::contaLinhas()
{
    if (duasPontas_ || !cursor_) return linhasDaLista();
    return contaNoBanco();
}

// ---- a list read from both ends ------------------------------------------------

Linha &Query::linhaEm(int linha) const
{
    return linha < linhas_.size() ? linhas_[linha] : cauda_[linhasDaLista() - 1 - linha];
}

// The statement in its order made total by the key, and in the reverse order; false when the
// statement has no ORDER BY line or the key is not among its columns.
bool Query::preparaPontas(const SQLTexto &texto)
{
    if (chave_.isEmpty()) return false;
    static const QRegularExpression ordem(QStringLiteral("^\\s*ORDER\\s+BY\\s"), QRegularExpression::CaseInsensitiveOption);
    qsizetype linhaOrdem = texto.count() - 1;
    while (linhaOrdem >= 0 && texto.linha(linhaOrdem).trimmed().isEmpty()) --linhaOrdem;
    if (linhaOrdem < 0 || !texto.linha(linhaOrdem).contains(ordem)) return false;
    Comando &c = comando(selecao_, texto.texto());
    ITransaction *t = tr_.leitura();
    if (!c.ehSelecao(t)) return false;
    const QList<Coluna> &colunas = c.colunas(t);
    QStringList desempate;
    for (const QString &k : chave_) {
        qsizetype i = 0;
        while (i < colunas.size() && colunas.at(i).nome.compare(k, Qt::CaseInsensitive) != 0) ++i;
        if (i == colunas.size()) return false;
        desempate.append(QString::number(i + 1)); // by position: never ambiguous in a join
    }
    const auto o = ordemDupla(texto.linha(linhaOrdem), desempate);
    if (!o) return false;
    SQLTexto direta = texto, inversa = texto;
    direta[linhaOrdem] = o->direta;
    inversa[linhaOrdem] = o->inversa;
    comando(selecaoInicio_, direta.texto());
    comando(selecaoFim_, inversa.texto());
    colunas_ = colunas;
    indices_.clear();
    for (int i = 0; i < colunas_.size(); ++i) {
        const QString n = colunas_.at(i).nome.toUpper();
        if (!indices_.contains(n)) indices_.insert(n, i);
    }
    return true;
}

// Reads the end of the list by the statement in reverse order. When the engine navigates an
// index for that order, one screen is read and the rows are counted; when it sorts the whole
// result before its first row (no ORDER in its plan), reading a few screens more costs less
// than counting the result again, so up to `LinhasOrdenadas` rows are read first and the
// count is made only when there are more.
void Query::lePeloFim()
{
    linhas_.clear();
    cauda_.clear();
    chavesInicio_.clear();
    chavesFim_.clear();
    inicioAberto_ = false;
    noFim_ = true;
    duasPontas_ = true;
    lacuna_ = 0;
    ITransaction *t = tr_.leitura();
    const bool ordenada = !selecaoFim_->plano(t).contains(QLatin1String(" ORDER "));
    const int primeiras = ordenada ? LinhasOrdenadas : LinhasPorBusca;
    cursorFim_ = selecaoFim_->abreCursor(t, paramsAbertos_, !tr_.gravando());
    tr_.cursores_.append(this);
    Linha l;
    while (cauda_.size() < primeiras) {
        if (!cursorFim_->proxima(l)) {
            juntaPontas(); // the whole list is read
            return;
        }
        chavesFim_.insert(chaveDe(l));
        cauda_.append(std::move(l));
    }
    lacuna_ = int(qMax<qint64>(0, contaNoBanco() - cauda_.size()));
    if (lacuna_ == 0) juntaPontas();
}

void Query::abreNoFim()
{
    if (ativa()) close();
    if (!preparaPontas(sql)) {
        open();
        last();
        return;
    }
    sqlAberta_ = sql;
    paramsAbertos_ = params_;
    chavesLocais_.clear();
    try {
        lePeloFim();
    } catch (const ErroBD &) {
        fechaCursor();
        duasPontas_ = false;
        linhas_.clear();
        cauda_.clear();
        lacuna_ = 0;
        throw;
    }
    estado_ = Estado::Navegando;
    atual_ = linhasDaLista() - 1;
    eof_ = atual_ < 0;
    Q_EMIT aberta();
    Q_EMIT posicaoMudou(atual_);
}

// A list that `last` would read whole is read from its end instead. The rows read so far came
// in the statement's own order, whose ties the total order may break otherwise: they are read
// again when needed.
bool Query::passaAsPontas()
{
    if (duasPontas_ || !cursor_ || editando() || !preparaPontas(sqlAberta_)) return false;
    fechaCursor();
    chavesLocais_.clear();
    lePeloFim();
    Q_EMIT linhasRefeitas();
    return true;
}

// Reads the rows around `linha`, which lies between the two ends, from the nearer end.
void Query::preencheLacuna(int linha) const
{
    while (duasPontas_ && !lida(linha)) {
        const int inicio = int(linhas_.size());
        const int fim = inicio + lacuna_ - 1;
        if (linha - inicio <= fim - linha) buscaInicio(linha - inicio + 1 + LinhasPorBusca);
        else buscaFim(fim - linha + 1 + LinhasPorBusca);
    }
}

int Query::leInicio(int quantas) const
{
    if (!cursor_) {
        if (inicioAberto_) { // ended before the other end: rows left meanwhile
            fechaLacuna();
            return 0;
        }
        cursor_ = selecaoInicio_->abreCursor(tr_.leitura(), paramsAbertos_, !tr_.gravando());
        inicioAberto_ = true;
        if (!tr_.cursores_.contains(const_cast<Query *>(this))) tr_.cursores_.append(const_cast<Query *>(this));
    }
    int lidas = 0;
    Linha l;
    while (lidas < quantas && lacuna_ > 0) {
        if (!cursor_->proxima(l)) {
            fechaLacuna();
            return lidas;
        }
        const QString k = chaveDe(l);
        if (chavesLocais_.contains(k)) continue; // posted here, shown where it was
        if (chavesFim_.contains(k)) {            // the other end reached early
            fechaLacuna();
            return lidas;
        }
        chavesInicio_.insert(k);
        linhas_.append(std::move(l));
        --lacuna_;
        ++lidas;
    }
    if (lacuna_ == 0) juntaPontas();
    return lidas;
}

int Query::leFim(int quantas) const
{
    int lidas = 0;
    Linha l;
    while (lidas < quantas && lacuna_ > 0 && cursorFim_) {
        if (!cursorFim_->proxima(l)) {
            fechaLacuna();
            return lidas;
        }
        const QString k = chaveDe(l);
        if (chavesLocais_.contains(k)) continue;
        if (chavesInicio_.contains(k)) {
            fechaLacuna();
            return lidas;
        }
        chavesFim_.insert(k);
        cauda_.append(std::move(l));
        --lacuna_;
        ++lidas;
    }
    if (lacuna_ == 0) juntaPontas();
    return lidas;
}

// A failed read (a lost connection) ends the reading: the rows between the ends stay empty and
// the failure is told once, as a grid's fetch tells it.
void Query::buscaInicio(int quantas) const
{
    try {
        leInicio(quantas);
    } catch (const ErroBD &e) {
        fechaLacuna();
        Q_EMIT const_cast<Query *>(this)->falhaBusca(e.mensagem());
    }
}

void Query::buscaFim(int quantas) const
{
    try {
        leFim(quantas);
    } catch (const ErroBD &e) {
        fechaLacuna();
        Q_EMIT const_cast<Query *>(this)->falhaBusca(e.mensagem());
    }
}

void Query::fechaLacuna() const
{
    if (duasPontas_) juntaPontas();
}

// Both ends met: one list in order, as a list read from its start has it.
void Query::juntaPontas() const
{
    linhas_.reserve(linhas_.size() + lacuna_ + cauda_.size());
    while (lacuna_ > 0) { // not reached by the ends: kept in place, empty
        linhas_.append(Linha(colunas_.size()));
        --lacuna_;
    }
    for (qsizetype i = cauda_.size() - 1; i >= 0; --i) linhas_.append(std::move(cauda_[i]));
    cauda_.clear();
    chavesInicio_.clear();
    chavesFim_.clear();
    duasPontas_ = false;
    fechaCursor();
}

// The row of key `valores`: the rows read first, then the rows between the ends, read from
// both ends in turn (a row worked on lies near one of them).
bool Query::localizaChave(const QList<QVariant> &valores)
{
    const auto confere = [&](int de, int ate) {
        for (int i = de; i < ate; ++i) {
            bool igual = true;
            for (int k = 0; k < chave_.size() && igual; ++k) igual = valor(i, chave_.at(k)) == valores.at(k);
            if (igual) {
                setRecNo(i);
                return true;
            }
        }
        return false;
    };
    if (!duasPontas_) {
        for (int i = 0; temLinha(i); ++i)
            if (confere(i, i + 1)) return true;
        return false;
    }
    int inicio = int(linhas_.size()), fim = inicio + lacuna_;
    if (confere(0, inicio) || confere(fim, linhasDaLista())) return true;
    if (inicio < fim && !existeNoBanco(valores)) return false; // not listed: nothing to read for it
    bool doInicio = true;
    while (inicio < fim) {
        doInicio ? buscaInicio(LinhasPorBusca) : buscaFim(LinhasPorBusca);
        doInicio = !doInicio;
        const int novoInicio = duasPontas_ ? int(linhas_.size()) : fim;
        const int novoFim = duasPontas_ ? novoInicio + lacuna_ : fim;
        if (confere(inicio, novoInicio) || confere(novoFim, fim)) return true;
        inicio = novoInicio;
        fim = novoFim;
    }
    return false;
}

// Whether the open statement has the row of key `valores`, asked of the database (the statement
// as a derived table filtered by the key, which the engine meets through the key's index).
// True when it cannot tell.
bool Query::existeNoBanco(const QList<QVariant> &valores)
{
    QStringList linhas = sqlAberta_.linhas();
    while (!linhas.isEmpty() && linhas.last().trimmed().isEmpty()) linhas.removeLast();
    if (!linhas.isEmpty() && linhas.last().trimmed().startsWith(QLatin1String("ORDER BY"), Qt::CaseInsensitive))
        linhas.removeLast();
    QStringList onde;
    QHash<QString, QVariant> parametros = paramsAbertos_;
    for (int k = 0; k < chave_.size(); ++k) {
        const QString nome = QStringLiteral("PN_CHAVE%1").arg(k);
        onde.append(chave_.at(k) + QStringLiteral(" = :") + nome);
        parametros.insert(nome, valores.value(k));
    }
    try {
        Comando c(banco_, QStringLiteral("SELECT COUNT(*) FROM (\n") + linhas.join(QLatin1Char('\n')) + QStringLiteral("\n) WHERE ") +
                              onde.join(QStringLiteral(" AND ")));
        QList<Linha> r;
        c.executa(tr_.leitura(), parametros, &r);
        return r.value(0).value(0).toLongLong() > 0;
    } catch (const ErroBD &) {
        return true; // e.g. a column name twice in the select list: the rows are read instead
    }
}

void Query::removeLinha(int linha)
{
    if (linha < linhas_.size()) linhas_.removeAt(linha);
    else cauda_.removeAt(linhasDaLista() - 1 - linha);
}
